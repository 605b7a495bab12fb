#!/usr/bin/env bash
# Configures and builds Tarvell in build/ (the "everyday" preset: Release, tests, benchmark and
# probe included). Arguments name the targets to build; without any, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== configuring build/ (preset everyday)"
cmake --preset everyday >/dev/null
if [ $# -eq 0 ]; then
  echo "== building everything"
  cmake --build --preset everyday --parallel
else
  echo "== building $*"
  cmake --build --preset everyday --parallel --target "$@"
fi
