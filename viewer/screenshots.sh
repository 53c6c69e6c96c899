#!/usr/bin/env bash
# Regenerates the viewer's screenshots headless: builds the viewer, writes a
# profile for the sample dictionary set (out/dic, built from EDICT and
# KANJIDIC as scripts/main-job.sh does when it is missing) into a scratch
# directory, starts the viewer there on Qt's offscreen platform and saves the
# main window, each menu, the about box, the input dialogs, the list window
# and the candidate window as PNG files.
#   bash viewer/screenshots.sh [OUTDIR]     (default: out/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-out/screenshots}")
build=${KEM_BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target kemos2_shots kemcompile >/dev/null
dic="$root/out/dic"
if [ ! -f "$dic/edict.opt" ]; then
  cmake --build "$build" -j2 --target edict2kks edict2eiwa kanjidic2kanwa >/dev/null
  mkdir -p "$root/out"
  "$build/tools/edict/edict2kks" /usr/share/edict/edict "$root/out/edict.kks"
  "$build/tools/kemcompile/kemcompile" kokuwa "$root/out/edict.kks" "$dic"
  "$build/tools/edict/edict2eiwa" /usr/share/edict/edict "$root/out/eiwa.src"
  "$build/tools/kemcompile/kemcompile" eiwa "$root/out/eiwa.src" "$dic"
  "$build/tools/kanjidic/kanjidic2kanwa" /usr/share/edict/kanjidic "$root/out/kanjidic.kanwa"
  "$build/tools/kemcompile/kemcompile" kanwa "$root/out/kanjidic.kanwa" "$dic"
  "$build/tools/edict/edict2kks" --opt /usr/share/edict/edict "$root/out/edict-opt.txt"
  "$build/tools/kemcompile/kemcompile" opt "$root/out/edict-opt.txt" "$dic/edict.opt"
fi
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
printf '[辞書位置]\nPath=%s\n[フォントの変更]\nFontName=14.MINCHO\n[ウィンドウ位置]\nWinLeft=0\nWinBottom=0\nWinRight=796\nWinTop=512\n[オプション辞書]\nOptionFile1=edict.opt\nOptionName1=EDICT\n[自動検索]\nAutoSearch=ACTIVATE\nSrchOpenWindow=NEW\n' \
  "$dic" > "$run/KEMOS2.INI"
cp "$root/viewer/KEMOS2.HLP" "$run/"
mkdir -p "$out"
(cd "$run" && XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen "$root/$build/viewer/kemos2_shots" "$out")
echo "window position written at exit:"
grep -A5 'ウィンドウ位置' "$run/KEMOS2.INI"
