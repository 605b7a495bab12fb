#!/usr/bin/env bash
# Configures and builds Tarvell in build/ (tests, benchmark and probe included).
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== configuring build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "== building"
cmake --build build --parallel
