#!/usr/bin/env bash
# Builds the sample dictionary set into out/dic (Kokugo and Waei from
# Debian's EDICT, English-Japanese and idioms by inverting it, kanji from
# KANJIDIC, and EDICT again as the packaged option dictionary edict.opt),
# unless it is there already. Uses the tools of the build directory
# KEM_BUILD_DIR (default build), building them first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KEM_BUILD_DIR:-build}
if [ -f out/dic/kemdic01 ] && [ -f out/dic/kemdic05 ] && [ -f out/dic/kemdic02 ] &&
   [ -f out/dic/edict.opt ]; then
  exit 0
fi
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target kemcompile edict2kks edict2eiwa kanjidic2kanwa >/dev/null
echo "building the sample dictionary set in out/dic"
mkdir -p out
"$build/tools/edict/edict2kks" /usr/share/edict/edict out/edict.kks
"$build/tools/kemcompile/kemcompile" kokuwa out/edict.kks out/dic
"$build/tools/edict/edict2eiwa" /usr/share/edict/edict out/eiwa.src
"$build/tools/kemcompile/kemcompile" eiwa out/eiwa.src out/dic
# Kanji components from the composition trees when they can be fetched; the
# importer falls back to each kanji's radical otherwise.
trees=$(bash scripts/fetch-kanji-tree.sh out 2>/dev/null) || trees=""
"$build/tools/kanjidic/kanjidic2kanwa" ${trees:+--trees "$trees"} /usr/share/edict/kanjidic out/kanjidic.kanwa
"$build/tools/kemcompile/kemcompile" kanwa out/kanjidic.kanwa out/dic
"$build/tools/edict/edict2kks" --opt /usr/share/edict/edict out/edict-opt.txt
"$build/tools/kemcompile/kemcompile" opt out/edict-opt.txt out/dic/edict.opt
