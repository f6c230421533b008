#!/usr/bin/env bash
# Builds the libFuzzer targets named (tax_document, xml_reply, settings), or
# all three, with clang 14 in build-fuzz/, apart from the test build.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++-14 >/dev/null; then
  echo "Fuzzing needs clang 14, which scripts/setup.sh installs" >&2
  exit 1
fi
targets=("$@")
if ((${#targets[@]} == 0)); then targets=(tax_document xml_reply settings); fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DFISCORA_FUZZ=ON
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/%/_fuzzer}"
