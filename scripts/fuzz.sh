#!/usr/bin/env bash
# Runs one libFuzzer target for a while: scripts/fuzz.sh tax_document 300
# New crash cases land in fuzz-out/; copy the ones worth keeping into the
# target's corpus folder under tests/fuzz/corpus/ so the tests replay them.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: scripts/fuzz.sh <target> [seconds]}
seconds=${2:-60}

scripts/setup.sh
if ! command -v clang++-14 >/dev/null; then
  echo "Fuzzing needs clang 14: apt-get install clang-14 libclang-rt-14-dev" >&2
  exit 1
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DFISCORA_FUZZ=ON
cmake --build build-fuzz --target "${target}_fuzzer"

# Replies are parsed whole, and a slow parse only shows on large ones.
max_len=()
if [ "$target" = xml_reply ]; then max_len=(-max_len=262144); fi

mkdir -p "fuzz-out/$target/corpus"
cp -n "tests/fuzz/corpus/$target"/* "fuzz-out/$target/corpus/" 2>/dev/null || true
"build-fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" "${max_len[@]}" \
  -artifact_prefix="fuzz-out/$target/" "fuzz-out/$target/corpus"
