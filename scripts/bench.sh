#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmark of the computer's choice; any
# arguments go to tarvell-bench (e.g. --benchmark_filter=^ComputerTurn/).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh
echo "== running build/bench/tarvell-bench"
exec build/bench/tarvell-bench "$@"
