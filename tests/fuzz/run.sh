#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each, one after another, starting from
# the committed seeds (copied: the committed corpus stays as it is).
# usage: tests/fuzz/run.sh BUILD_DIR SECONDS [WORK_DIR]
# (KEM_FUZZ_TARGETS="fuzz_x fuzz_y" runs only those.)
# A finding stops the run with the target's status; its input is left in
# WORK_DIR/findings.
set -euo pipefail
# Absolute paths: the targets work in a directory of their own.
build=$(realpath "$1")
seconds=$2
work=$(realpath -m "${3:-$(mktemp -d)}")
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work/findings"
targets=${KEM_FUZZ_TARGETS:-fuzz_dicfile fuzz_option fuzz_requests fuzz_history fuzz_builder fuzz_profile}
for target in $targets; do
  bin=$build/tests/fuzz/$target
  [ -x "$bin" ] || { echo "$target: not built"; exit 1; }
  mkdir -p "$work/$target"
  cp -n "$here/corpus/$target/"* "$work/$target/" 2>/dev/null || true
  echo "== $target: $seconds s"
  "$bin" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/findings/$target-" "$work/$target" \
    2>&1 | grep -E "DONE|stat::number_of_executed_units|ERROR|SUMMARY|oracle" || true
  if ls "$work/findings/$target-"* >/dev/null 2>&1; then
    echo "$target: finding in $work/findings"
    exit 1
  fi
done
n=$(echo $targets | wc -w)
echo "fuzz: $n passed, 0 failed"
