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
  edict kanjidic \
  clang libclang-rt-dev llvm >/dev/null
