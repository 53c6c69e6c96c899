#!/usr/bin/env bash
# Installs the dependencies, builds everything, writes the sample dictionary
# set and reports on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
mkdir -p out
build/tools/kemcompile/kemcompile empty-set out/dic
build/tools/kemlook/kemlook --dir out/dic --status
