#!/usr/bin/env bash
# Measures the viewer's start-up: wall-clock time from starting the program
# to its first painted main window, on Qt's offscreen platform, against the
# empty sample dictionary set. Prints every run and the median (ms).
#   bash viewer/startup_time.sh [RUNS]      (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-11}
build=${KEM_BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target kemos2_shots kemcompile >/dev/null
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
"$build/tools/kemcompile/kemcompile" empty-set "$run/dic" >/dev/null
printf '[辞書位置]\nPath=%s\n' "$run/dic" > "$run/KEMOS2.INI"
cp "$root/viewer/KEMOS2.HLP" "$run/"
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  painted=$(cd "$run" && XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen \
            "$root/$build/viewer/kemos2_shots" --first-paint 2>/dev/null)
  ms=$(( (painted - start) / 1000000 ))
  times+=("$ms")
  echo "run $i: $ms ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "median of $runs runs: $median ms"
