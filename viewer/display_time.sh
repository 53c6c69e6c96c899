#!/usr/bin/env bash
# Measures the time from pressing 検索 in the Kokugo input dialog to the
# display window painted, on Qt's offscreen platform, against the sample
# dictionary set (built into out/dic when missing): each test word once
# unmeasured, then RUNS timed presses; prints the median.
#   bash viewer/display_time.sh [RUNS]      (default 201)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-201}
build=${KEM_BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target kemos2_shots >/dev/null
KEM_BUILD_DIR="$build" bash scripts/sample-set.sh
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
printf '[辞書位置]\nPath=%s\n[フォントの変更]\nFontName=14.MINCHO\n' "$root/out/dic" > "$run/KEMOS2.INI"
cp "$root/viewer/KEMOS2.HLP" "$run/"
(cd "$run" && XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen \
   "$root/$build/viewer/kemos2_shots" --display-time "$runs" 2>&1 >"$run/times") | grep -v raise || true
tail -1 "$run/times"
