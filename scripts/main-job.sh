#!/usr/bin/env bash
# Installs the dependencies, builds everything, builds the sample dictionary
# set from Debian's EDICT and looks a few words up in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

mkdir -p out
build/tools/edict/edict2kks /usr/share/edict/edict out/edict.kks
build/tools/kemcompile/kemcompile kokuwa out/edict.kks out/dic
# English-Japanese and idioms by inverting EDICT, kanji from KANJIDIC.
build/tools/edict/edict2eiwa /usr/share/edict/edict out/eiwa.src
build/tools/kemcompile/kemcompile eiwa out/eiwa.src out/dic
# Kanji components from the composition trees of the npm package kanji
# (fetched once into out/); without them the importer says so and falls back
# to each kanji's radical as its one component.
trees=$(bash scripts/fetch-kanji-tree.sh out) || trees=""
build/tools/kanjidic/kanjidic2kanwa ${trees:+--trees "$trees"} /usr/share/edict/kanjidic out/kanjidic.kanwa
build/tools/kemcompile/kemcompile kanwa out/kanjidic.kanwa out/dic
build/tools/kanjidic/kanwa_partcheck out/dic out/kanjidic.kanwa || true
# The same words as a packaged option dictionary, for option slot 1.
build/tools/edict/edict2kks --opt /usr/share/edict/edict out/edict-opt.txt
build/tools/kemcompile/kemcompile opt out/edict-opt.txt out/dic/edict.opt
build/tools/kemlook/kemlook --dir out/dic --status || true

look() { echo "\$ kemlook $*"; build/tools/kemlook/kemlook --dir out/dic "$@" || true; echo; }
look --dic waei 学校
look --dic koku がっこう --link
look --dic koku --reverse こう --list 10
look --dic eiwa school
look --dic eiwa schools
look --dic eiwa stopped
look --dic eiwa took
look --dic idiom take care
look --dic kanji --reading まな.ぶ --entry 1 --next 1
look --dic kanji --reading ガク --strokes 8 --entry 1
look --dic kanji --part 子 --part 冖
look --dic kanji --part 言 --part 口 --part 五 --entry 1
look --opt1 edict.opt --dic opt1 いぬ
look --opt1 edict.opt --dic opt1 犬

# The viewer on the sample set: a window under a real display; without one
# it says so and the job ends here.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  KEM_BUILD_DIR=build bash viewer/run.sh
else
  echo "No display: the viewer was not started (run 'bash viewer/run.sh' on a desktop," \
       "or 'QT_QPA_PLATFORM=offscreen bash viewer/run.sh' headless)."
fi
