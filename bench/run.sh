#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them: bash bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKEM_BUILD_GUI=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target kem_bench
build-bench/bench/kem_bench "$@"
