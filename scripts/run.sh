#!/usr/bin/env bash
# Builds the release tree in build/ and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISCORA_TESTS=OFF
cmake --build build --parallel "$(nproc)"

# FR2001 is a desktop program: without a display Qt could only fail.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
FR2001 is built (build/FR2001), but there is no display to show it on.
Start it from a desktop session, or under a virtual display:
    xvfb-run -a build/FR2001
(xvfb-run comes with the Debian package xvfb.)
TEXT
  exit 1
fi
exec build/FR2001 "$@"
