#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UBSan in build-asan/ (the "sanitize" preset)
# and runs every test there; the preset holds the options that make any report fail its test.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== configuring build-asan/ (preset sanitize: AddressSanitizer and UndefinedBehaviorSanitizer)"
cmake --preset sanitize >/dev/null
echo "== building"
cmake --build --preset sanitize --parallel
echo "== running the tests under the sanitizers"
ctest --preset sanitize --parallel "$(nproc)"
