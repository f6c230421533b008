#!/usr/bin/env bash
# Builds the test tree in build-test/ with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, then builds the fuzz
# targets with clang in build-fuzz/ and replays their corpora.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFISCORA_SANITIZE=ON
cmake --build build-test --parallel "$(nproc)"
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"

# The fuzz targets as scripts/fuzz.sh builds them, each run once over every
# input of its corpus, so a break in their build or a kept crash case fails here.
scripts/fuzz-build.sh
for target in tax_document xml_reply settings; do
  "build-fuzz/tests/fuzz/${target}_fuzzer" "tests/fuzz/corpus/$target"/*
done
