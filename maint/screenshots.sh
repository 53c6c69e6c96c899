#!/usr/bin/env bash
# Regenerates the maintenance program's screenshots headless: builds kemud,
# writes a profile, a sample user dictionary and a sample text into a
# scratch directory, runs the program there on Qt's offscreen platform and
# saves the main window with each dialog, the menus and the about box.
#   bash maint/screenshots.sh [OUTDIR]     (default: out/screenshots/maint)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-out/screenshots/maint}")
build=${KEM_BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target kemud_shots kemudtool >/dev/null
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
mkdir -p "$run/home/KEM" "$out"
printf '[辞書位置]\nPath=C:\\KEM\n' > "$run/KEMOS2.INI"
cat > "$run/home/KEM/sample.txt" <<'TXT'
あいさつ＠人に会ったときや別れるときの言葉や動作。
いぬ＠人に飼われる動物。｜番犬や猟犬として使われる。
ねこ＠家で飼われる小さな動物。
ＡＢＣ＠アルファベットの最初の三文字。
かきくけこ＠か行の音。
TXT
"$root/$build/tools/kemudtool/kemudtool" build "$run/home/KEM/sample.txt" "$run/home/KEM/sample.usr" >/dev/null
cp "$root/viewer/KEMOS2.HLP" "$run/"
(cd "$run" && HOME="$run/home" TMPDIR="$run" XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen \
  "$root/$build/maint/kemud_shots" "$out")
