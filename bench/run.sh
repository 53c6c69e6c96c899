#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them: bash bench/run.sh
# The look-ups need the sample set of scripts/main-job.sh (out/, or the
# directory in KEM_BENCH_OUT).
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${KEM_BENCH_OUT:-out}"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKEM_BUILD_GUI=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target kem_bench kem_families_bench kem_cold_bench \
  kem_option_bench kem_kanwa_bench kemlook
uptime
build-bench/bench/kem_bench "$@"
if [ ! -f "$OUT/dic/dozure04" ] || [ ! -f "$OUT/edict.kks" ] || [ ! -f "$OUT/dic/edict.opt" ] ||
   [ ! -f "$OUT/eiwa.src" ] || [ ! -f "$OUT/edict-opt.txt" ]; then
  echo "$OUT lacks the sample set: run scripts/main-job.sh for the look-up figures" >&2
  exit 0
fi
export KEM_BENCH_OUT="$OUT" KEM_BENCH_DIC="$OUT/dic" KEM_OPTION_DIC="$OUT/dic/edict.opt"
# Every family beside SQLite and the in-memory limit, the sides interleaved.
build-bench/bench/kem_families_bench --benchmark_enable_random_interleaving=true \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
build-bench/bench/kem_cold_bench "$@"
build-bench/bench/kem_option_bench "$@"
build-bench/bench/kem_kanwa_bench "$@"
# Whole processes: kemlook against the sqlite3 shell.
python3 bench/process_bench.py --out "$OUT"
