#!/usr/bin/env bash
# Builds the release tree in build/ and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISCORA_TESTS=OFF
cmake --build build --parallel "$(nproc)"

if [ ! -x build/FR2001 ]; then
  echo "The libraries are built in build/; the main program FR2001 is not built yet."
  exit 0
fi
exec build/FR2001 "$@"
