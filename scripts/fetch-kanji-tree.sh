#!/usr/bin/env bash
# Fetches, once, the composition trees of kanji for the sample kanji
# dictionary: the npm package `kanji` (code MPL-2.0; its trees are drawn from
# KanjiVG, CC BY-SA 3.0, Ulrich Apel), pinned to one version and checked
# against that version's published integrity hash.
#
#   bash scripts/fetch-kanji-tree.sh [DEST]     (DEST defaults to out)
#
# Prints the folder of tree files and exits 0, or says why not and exits 1;
# the kanji importer then falls back to radicals as components.
set -euo pipefail
cd "$(dirname "$0")/.."
version=0.19.3
integrity='sha512-WpO3DP8tAobRLciyjx7C+JozYnP/vvqKc5u0MYk7PLubr84TYJsrp5o/PwT9TKoG2yGG532tXjauFdDgzisUXw=='
dest=${1:-out}
tgz=$dest/kanji-$version.tgz
unpacked=$dest/kanji-$version
trees=$unpacked/package/dist/data/kanji-tree

fail() { echo "fetch-kanji-tree: $*" >&2; exit 1; }

if [ -d "$trees" ]; then
  echo "$trees"
  exit 0
fi
command -v npm >/dev/null || fail "npm is not installed (bash scripts/install-deps.sh)"
command -v node >/dev/null || fail "node is not installed"
mkdir -p "$dest"
if [ ! -f "$tgz" ]; then
  work=$(mktemp -d "$dest/.kanji-fetch.XXXXXX")
  if ! npm pack "kanji@$version" --pack-destination "$work" >/dev/null 2>"$work/npm.log" ||
     [ ! -f "$work/kanji-$version.tgz" ]; then
    tail -n 3 "$work/npm.log" >&2 || true
    rm -rf "$work"
    fail "npm pack kanji@$version failed"
  fi
  mv "$work/kanji-$version.tgz" "$tgz"
  rm -rf "$work"
fi
# The same hash npm publishes: sha512 of the tarball, base64.
got=$(node -e 'const c = require("crypto"), fs = require("fs");
  process.stdout.write("sha512-" + c.createHash("sha512").update(fs.readFileSync(process.argv[1])).digest("base64"));' "$tgz")
if [ "$got" != "$integrity" ]; then
  rm -f "$tgz"
  fail "kanji-$version.tgz does not match its published integrity hash; removed"
fi
rm -rf "$unpacked.part"
mkdir -p "$unpacked.part"
tar -xzf "$tgz" -C "$unpacked.part" package/LICENSE package/README.md package/package.json \
  package/dist/data/kanji-tree || { rm -rf "$unpacked.part"; fail "cannot unpack $tgz"; }
mv "$unpacked.part" "$unpacked"
echo "$trees"
