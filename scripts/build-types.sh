#!/usr/bin/env bash
# Builds the whole project in every build type CMake offers, with GCC and with clang, warnings as
# errors, each in build-types/COMPILER-TYPE/ (the everyday preset with another type and compiler).
# Eight full builds, so not part of the test command: run it after a compiler upgrade or before
# a release.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
for compiler in g++ clang++; do
  if ! command -v "$compiler" >/dev/null; then
    echo "== $compiler is not installed: skipped"
    continue
  fi
  for type in Debug Release RelWithDebInfo MinSizeRel; do
    dir=build-types/$compiler-$type
    echo "== $compiler, $type, in $dir/"
    cmake --preset everyday -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER="$compiler" \
      >/dev/null
    cmake --build "$dir" --parallel
  done
done
echo "== every build type built without a warning"
