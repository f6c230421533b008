#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing; the package index is refreshed only when something is missing.
set -euo pipefail

packages=(
  ccache
  cmake
  ninja-build
  g++
  clang-14            # the fuzz targets
  libclang-rt-14-dev
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libxml2-dev
  libssl-dev
  qt6-base-dev
  qt6-svg-dev
  fonts-liberation2   # the forms' Arial: its metric twin, Liberation Sans
  fonts-dejavu-core   # the page images' texts and the program's fallback face
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
