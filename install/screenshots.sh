#!/usr/bin/env bash
# Regenerates the installer's screenshots headless: builds the installer's
# picture program, prepares a scratch medium, home and drive table, and saves
# every dialog over the background window as PNG files.
#   bash install/screenshots.sh [OUTDIR]     (default: out/screenshots/install)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-out/screenshots/install}")
build=${KEM_BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target kem_install_shots >/dev/null
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
mkdir -p "$run/medium" "$run/home" "$run/data" "$out"
printf '/dev/sdz1 %s ext4 rw 0 0\n' "$run/data" > "$run/mounts"
head -c 300000 /dev/zero > "$run/medium/kemos2"
head -c 900000 /dev/zero > "$run/medium/kemdic01"
printf '[EXE]\nkemos2\n[DIC]\nkemdic01\n' > "$run/medium/INSTALL.LST"
(cd "$run/medium" && HOME="$run/home" XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen \
  "$root/$build/install/kem_install_shots" "$out" "$run/mounts")
