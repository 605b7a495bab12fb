#!/usr/bin/env bash
# Installs what is missing and builds the Debian package of the game in build-deb/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
echo "== configuring build-deb/ (the program alone, no tests)"
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELL_BUILD_TESTS=OFF >/dev/null
echo "== building"
cmake --build build-deb --parallel
echo "== packaging"
(cd build-deb && cpack -G DEB)
