#!/usr/bin/env bash
# Installs what is missing and builds the Debian package of the game in build-deb/ (the "package"
# preset: the program alone, with the hardening flags dpkg-buildflags gives).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
echo "== configuring build-deb/ (preset package)"
cmake --preset package >/dev/null
echo "== building"
cmake --build --preset package --parallel
echo "== packaging"
cpack --preset package
