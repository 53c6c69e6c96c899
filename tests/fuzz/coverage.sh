#!/usr/bin/env bash
# Line coverage of the fuzz targets' corpora: builds the targets with
# clang's source-based coverage, runs every input of each corpus once and
# prints the line coverage of the engine's families, the builder, the safe
# writer and the profile.
# usage: tests/fuzz/coverage.sh BUILD_DIR CORPUS_ROOT   (CORPUS_ROOT/<target>/)
set -euo pipefail
# Absolute paths: the targets work in a directory of their own.
build=$(realpath -m "$1")
corpora=$(realpath "$2")
src=$(cd "$(dirname "$0")/../.." && pwd)
targets="fuzz_dicfile fuzz_option fuzz_requests fuzz_history fuzz_builder fuzz_profile"
cmake -S "$src" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKEM_FUZZ=ON -DKEM_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_C_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build" -j"$(nproc)" --target $targets >/dev/null
profiles=()
for t in $targets; do
  LLVM_PROFILE_FILE="$build/$t.profraw" "$build/tests/fuzz/$t" -runs=0 "$corpora/$t" \
    >/dev/null 2>&1 || true
  profiles+=("$build/$t.profraw")
done
llvm-profdata merge -sparse "${profiles[@]}" -o "$build/all.profdata"
objects=()
for t in $targets; do objects+=(-object "$build/tests/fuzz/$t"); done
report() { # title, file regex
  llvm-cov report "${objects[@]:1}" -instr-profile="$build/all.profdata" \
    $(ls $2 2>/dev/null) 2>/dev/null | awk -v t="$1" '/^TOTAL/ {print t ": " $10 " of " $8 " lines (" $9 " missed)"}'
}
cd "$src"
report "Kokugo/Waei" "engine/kokuwa_*.cpp engine/index_search.cpp engine/record_index.cpp"
report "Eiwa and idioms" "engine/eiwa_*.cpp engine/eijuku_*.cpp"
report "Kanwa" "engine/kanwa_*.cpp"
report "Option" "engine/option_*.cpp"
report "Engine shared" "engine/open_kemdic.cpp engine/file_layer.cpp engine/seek_read.cpp engine/area_table.cpp engine/code_*.cpp engine/compare.cpp engine/sort_key.cpp"
report "Builder" "builder/*.cpp"
report "Safe write" "common/safe_write.cpp"
report "Profile" "platform/profile.cpp"
