#!/usr/bin/env bash
# Regenerates the viewer's screenshots headless: builds the viewer, writes a
# profile for the sample dictionary set (out/dic, built from EDICT and
# KANJIDIC by scripts/sample-set.sh when it is missing) into a scratch
# directory, starts the viewer there on Qt's offscreen platform and saves the
# main window, each menu, the about box, the input dialogs, the list window,
# the candidate window, the six display windows, the settings pages, the help
# window and the history dialog (with a few entries) as PNG files.
#   bash viewer/screenshots.sh [OUTDIR]     (default: out/screenshots)
# KEM_SHOT_FONT sets the profile's FontName (default 14.MINCHO; the
# profile's read default is "24.MINCHO HeiseiMincho-W3-H-90").
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-out/screenshots}")
build=${KEM_BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target kemos2_shots >/dev/null
KEM_BUILD_DIR="$build" bash scripts/sample-set.sh
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
printf '[辞書位置]\nPath=%s\n[フォントの変更]\nFontName=%s\n[ウィンドウ位置]\nWinLeft=0\nWinBottom=0\nWinRight=796\nWinTop=512\n[オプション辞書]\nOptionFile1=edict.opt\nOptionName1=EDICT\n[自動検索]\nAutoSearch=ACTIVATE\nSrchOpenWindow=NEW\n' \
  "$root/out/dic" "${KEM_SHOT_FONT:-14.MINCHO}" > "$run/KEMOS2.INI"
cp "$root/viewer/KEMOS2.HLP" "$run/"
mkdir -p "$out"
(cd "$run" && XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen "$root/$build/viewer/kemos2_shots" "$out")
echo "window position written at exit:"
grep -A5 'ウィンドウ位置' "$run/KEMOS2.INI"
