#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them: bash bench/run.sh
# The Japanese look-ups need the sample set of scripts/main-job.sh (out/).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKEM_BUILD_GUI=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target kem_bench kem_kokuwa_bench kem_option_bench kem_eiwa_bench kem_kanwa_bench
build-bench/bench/kem_bench "$@"
if [ ! -f out/dic/dozure04 ] || [ ! -f out/edict.kks ] || [ ! -f out/dic/edict.opt ] || [ ! -f out/eiwa.src ]; then
  echo "out/ lacks the sample set: run scripts/main-job.sh for the look-up figures" >&2
  exit 0
fi
build-bench/bench/kem_kokuwa_bench "$@"
build-bench/bench/kem_option_bench "$@"
build-bench/bench/kem_eiwa_bench "$@"
build-bench/bench/kem_kanwa_bench "$@"
