#!/usr/bin/env bash
# Times compiling the whole sample set (kemcompile kokuwa, eiwa, kanwa, opt)
# against loading the same source texts into SQLite with the indexes the
# engine's searches need (bench/sqlite_load.cpp), in turn, REPEAT rounds.
# Prints each round and the medians: wall seconds of the four compiler runs
# together and their largest peak resident size, and the same for SQLite.
#
#   bash bench/compile_vs_sqlite.sh [REPEAT]        (default 5)
#
# The sources are those scripts/sample-set.sh writes to out/. Tools are
# built in release mode in build-bench (KEM_BUILD_DIR to choose another;
# KEMCOMPILE names another compiler to time, e.g. an older build).
set -euo pipefail
cd "$(dirname "$0")/.."
repeat=${1:-5}
build=${KEM_BUILD_DIR:-build-bench}
for f in out/edict.kks out/eiwa.src out/kanjidic.kanwa out/edict-opt.txt; do
  [ -f "$f" ] || { echo "no $f: run scripts/sample-set.sh first" >&2; exit 1; }
done
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKEM_BUILD_GUI=OFF -DKEM_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target kemcompile kem_sqlite_load >/dev/null
compile=${KEMCOMPILE:-$build/tools/kemcompile/kemcompile}
load=$build/bench/kem_sqlite_load

work=$(mktemp -d "${TMPDIR:-/tmp}/kemcompile-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# Runs a command under /usr/bin/time; appends "seconds KiB" to $work/one.
timed() {
  /usr/bin/time -f '%e %M' -o "$work/t" "$@" >/dev/null
  cat "$work/t" >> "$work/one"
}

compile_set() {
  : > "$work/one"
  mkdir -p "$work/dic"
  timed "$compile" kokuwa out/edict.kks "$work/dic"
  timed "$compile" eiwa out/eiwa.src "$work/dic"
  timed "$compile" kanwa out/kanjidic.kanwa "$work/dic"
  timed "$compile" opt out/edict-opt.txt "$work/dic/edict.opt"
  awk '{ s += $1; if ($2 > m) m = $2 } END { printf "%.2f %d\n", s, m }' "$work/one"
}

load_sqlite() {
  : > "$work/one"
  timed "$load" "$work/set.sqlite" out/edict.kks out/eiwa.src out/kanjidic.kanwa out/edict-opt.txt
  awk '{ printf "%.2f %d\n", $1, $2 }' "$work/one"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load: $(uptime | sed 's/.*load average: //')"
printf '%-6s %12s %10s %12s %10s\n' round compile-s peak-MB sqlite-s peak-MB
: > "$work/c"; : > "$work/s"
for i in $(seq 1 "$repeat"); do
  c=$(compile_set); s=$(load_sqlite)
  echo "$c" >> "$work/c"; echo "$s" >> "$work/s"
  printf '%-6s %12s %10s %12s %10s\n' "$i" "${c% *}" "$(( ${c#* } / 1024 ))" "${s% *}" "$(( ${s#* } / 1024 ))"
done
cm=$(cut -d' ' -f1 "$work/c" | median); sm=$(cut -d' ' -f1 "$work/s" | median)
cp=$(cut -d' ' -f2 "$work/c" | median); sp=$(cut -d' ' -f2 "$work/s" | median)
printf '%-6s %12s %10s %12s %10s\n' median "$cm" "$(( ${cp%.*} / 1024 ))" "$sm" "$(( ${sp%.*} / 1024 ))"
echo "load: $(uptime | sed 's/.*load average: //')"
