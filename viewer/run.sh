#!/usr/bin/env bash
# Starts the viewer from the build tree on the sample dictionary set (out/dic,
# written by scripts/main-job.sh; made here when missing). The viewer works in
# out/viewer, where it keeps its profile KEMOS2.INI. Without a display it says
# so and exits; QT_QPA_PLATFORM=offscreen runs it without one.
#   bash viewer/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${KEM_BUILD_DIR:-build}
if [ ! -x "$build/viewer/kemos2" ] || [ ! -x "$build/tools/kemcompile/kemcompile" ]; then
  cmake -S . -B "$build" >/dev/null
  cmake --build "$build" -j2 --target kemos2 kemcompile >/dev/null
fi
mkdir -p out
[ -e out/dic/kemdic01 ] || "$build/tools/kemcompile/kemcompile" empty-set out/dic >/dev/null
mkdir -p out/viewer
# The EDICT option dictionary of the sample set goes into option slot 1.
opt=""
[ -e out/dic/edict.opt ] && opt='[オプション辞書]\nOptionFile1=edict.opt\nOptionName1=EDICT\n'
[ -e out/viewer/KEMOS2.INI ] || printf "[辞書位置]\nPath=%s\n[フォントの変更]\nFontName=14.MINCHO\n$opt" \
  "$root/out/dic" > out/viewer/KEMOS2.INI
cp viewer/KEMOS2.HLP out/viewer/
cd out/viewer
exec "$root/$build/viewer/kemos2"
