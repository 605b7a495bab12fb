#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh tarvell
echo "== starting build/src/tarvell"
exec build/src/tarvell
