#!/usr/bin/env bash
# Runs one libFuzzer target for a while: scripts/fuzz.sh tax_document 300
# New crash cases land in fuzz-out/; copy the ones worth keeping into the
# target's corpus folder under tests/fuzz/corpus/ so the tests replay them.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: scripts/fuzz.sh <target> [seconds]}
seconds=${2:-60}

scripts/setup.sh
scripts/fuzz-build.sh "$target"

# Replies are parsed whole, and a slow parse only shows on large ones.
max_len=()
if [ "$target" = xml_reply ]; then max_len=(-max_len=262144); fi

mkdir -p "fuzz-out/$target/corpus"
cp -n "tests/fuzz/corpus/$target"/* "fuzz-out/$target/corpus/" 2>/dev/null || true
"build-fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" "${max_len[@]}" \
  -artifact_prefix="fuzz-out/$target/" "fuzz-out/$target/corpus"
