#!/usr/bin/env bash
# Installs what is missing, builds, runs every test (the windows headless), runs clang-tidy,
# builds again with the sanitizers and runs every test once more, then fuzzes every way in for
# 20 seconds each.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh
echo "== running the tests"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"
scripts/static-analysis.sh
scripts/sanitize.sh
scripts/fuzz.sh 20
