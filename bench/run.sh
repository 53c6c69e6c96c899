#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them: bash bench/run.sh
# The Japanese look-ups need the sample set of scripts/main-job.sh (out/).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKEM_BUILD_GUI=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target kem_bench kem_kokuwa_bench
build-bench/bench/kem_bench "$@"
if [ -f out/dic/dozure04 ] && [ -f out/edict.kks ]; then
  build-bench/bench/kem_kokuwa_bench "$@"
else
  echo "out/dic missing: run scripts/main-job.sh for the Japanese look-up figures" >&2
fi
