#!/bin/sh
# Times the user dictionary builder on a generated text of 2000 records, the
# most a user dictionary holds: text check, sort, build, the conversion back
# to text, and the one-shot build (check + sort + build in one command).
#
# usage: bench/builder_bench.sh [KEMUDTOOL] [REPEAT]
#   KEMUDTOOL  the built command (default: build/tools/kemudtool/kemudtool)
#   REPEAT     runs of each step; the fastest is reported (default: 5)
#
# Each figure is the wall time of one kemudtool process, start-up included.
# The maximum resident set size of each step is reported too, to show that
# memory does not grow with the text.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$here/build/tools/kemudtool/kemudtool}
repeat=${2:-5}
case $tool in /*) ;; *) tool=$(pwd)/$tool ;; esac
[ -x "$tool" ] || { echo "no kemudtool at $tool (build first)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kembench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
cd "$work"

# 2000 records in random order, Shift-JIS: a headword of 2-8 hiragana, some
# starting with katakana or a bracket, and a meaning of 20-120 katakana with
# a line-break mark or two.
LC_ALL=C awk -v n=2000 'BEGIN {
    srand(4711)
    for (i = 0; i < n; i++) {
        len = 2 + int(rand() * 7)
        r = rand()
        if (r < 0.1) printf "%c%c", 129, 117          # 「
        for (k = 0; k < len; k++) {
            if (k == 0 && r > 0.8) printf "%c%c", 131, 64 + int(rand() * 62)
            else printf "%c%c", 130, 159 + int(rand() * 83)
        }
        printf "%c%c", 129, 151                        # ＠
        mlen = 20 + int(rand() * 100)
        for (k = 0; k < mlen; k++) {
            if (k > 0 && k % 37 == 0) printf "%c%c", 129, 98   # ｜
            else printf "%c%c", 131, 64 + int(rand() * 62)
        }
        printf "\n"
    }
}' > input.txt

best() { sort -n | head -1; }

# Runs one step REPEAT times; prints "name  best-ms  max-RSS-KiB". The
# variable PRE, when set, is run before each timed run (not timed).
step() {
    name=$1; shift
    : > times; : > rss
    i=0
    while [ "$i" -lt "$repeat" ]; do
        [ -z "${PRE:-}" ] || sh -c "$PRE"
        t0=$(date +%s%N)
        status=0
        /usr/bin/time -f %M -o rss.one "$tool" "$@" > /dev/null 2> step.err ||
            status=$?
        t1=$(date +%s%N)
        if [ "$status" -ne 0 ]; then
            echo "$name failed ($status):" >&2; head -20 step.err >&2; exit 1
        fi
        echo $(( (t1 - t0) / 1000 )) >> times
        tail -1 rss.one >> rss
        i=$((i + 1))
    done
    us=$(best < times)
    kib=$(sort -n rss | tail -1)
    printf '%-8s %8d.%03d ms %8s KiB\n' "$name" $((us / 1000)) $((us % 1000)) "$kib"
}

echo "kemudtool: $tool"
echo "text: 2000 records, $(wc -c < input.txt) bytes; best of $repeat runs"
printf '%-8s %15s %12s\n' step time max-RSS
step check check input.txt - text.@@s errtext.err
step sort sort text.@@s sin.@@s
step make make sin.@@s user.usr
step conv conv user.usr kemtext.txt
cmp -s kemtext.txt sin.@@s || { echo "conversion differs from the sorted text" >&2; exit 1; }
# One command: check, sort and build into a new dictionary.
PRE='rm -f build.usr' step build build input.txt build.usr
# One command adding 1000 records to a dictionary of the other 1000: check,
# sort, conversion of the dictionary, merge and build.
head -1000 input.txt > half1.txt
tail -n +1001 input.txt > half2.txt
"$tool" build half1.txt half.usr > /dev/null
PRE='cp half.usr add.usr' step add build half2.txt add.usr
echo "dictionary: $(wc -c < user.usr) bytes"
