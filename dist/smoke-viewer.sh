#!/usr/bin/env bash
# Starts an installed viewer headless the way a desktop entry starts it and
# checks that it found everything it needs without the build tree: it runs
# in a scratch home on Qt's offscreen platform, is asked to end (SIGTERM)
# once its start-up registered it, and must then have ended normally, named
# no missing file (help, engine library, dictionaries) and written
# its window position into the profile in the user's configuration folder.
#   smoke-viewer.sh VIEWER HOME [WORKDIR]
set -euo pipefail
viewer=$1
export HOME=$2
workdir=${3:-$HOME}
unset XDG_CONFIG_HOME XDG_DATA_HOME
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
err="$XDG_RUNTIME_DIR/stderr"
(cd "$workdir" && exec "$viewer") 2>"$err" &
pid=$!
for _ in $(seq 200); do
  compgen -G "$XDG_RUNTIME_DIR/kem-*.lock" >/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$pid" 2>/dev/null || true
rc=0
wait "$pid" || rc=$?
cat "$err" >&2
if [ "$rc" -ne 0 ]; then echo "viewer ended with $rc" >&2; exit 1; fi
# A first start creates the missing profile (and says so); any other missing
# file is a fault of the installation.
if grep -v 'KEMOS2.INI' "$err" | grep -q '見つかりません'; then echo "viewer missed a file" >&2; exit 1; fi
if ! grep -q '^WinStyle=' "$HOME/.config/kem/KEMOS2.INI"; then
  echo "no window position in $HOME/.config/kem/KEMOS2.INI" >&2; exit 1
fi
echo "viewer $viewer started and ended normally"
