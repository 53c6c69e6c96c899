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
build/tools/kemlook/kemlook --dir out/dic --status || true

look() { echo "\$ kemlook $*"; build/tools/kemlook/kemlook --dir out/dic "$@" || true; echo; }
look --dic waei 学校
look --dic koku がっこう --link
look --dic koku --reverse こう --list 10
