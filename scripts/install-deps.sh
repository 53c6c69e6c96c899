#!/usr/bin/env bash
# Installs what building, testing and the sample data need (Debian).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake pkg-config \
  googletest libgtest-dev libbenchmark-dev libsqlite3-dev \
  qt6-base-dev libgl-dev fonts-ipafont fonts-noto-cjk \
  edict kanjidic desktop-file-utils appstream \
  libhunspell-dev hunspell-en-us wordnet-base \
  clang libclang-rt-dev llvm >/dev/null
# npm fetches the kanji composition trees for the sample data; a Node.js that
# brings its own npm needs nothing more.
if ! command -v npm >/dev/null; then
  $SUDO apt-get install -y -qq --no-install-recommends npm >/dev/null
fi
