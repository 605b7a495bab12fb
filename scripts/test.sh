#!/usr/bin/env bash
# Installs what is missing, builds, runs every test (the windows headless), runs clang-tidy,
# builds the Debian package and checks it, builds again with the sanitizers and runs every test
# once more, then fuzzes every way in for 20 seconds each.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export TARVELL_DEPS_INSTALLED=1
scripts/build.sh
echo "== running the tests"
ctest --preset everyday --parallel "$(nproc)"
scripts/static-analysis.sh
scripts/package.sh
echo "== checking the package: its contents, lintian and hardening-check"
ctest --preset package --parallel "$(nproc)"
scripts/sanitize.sh
scripts/fuzz.sh 20
