#!/usr/bin/env bash
# Installs what is missing, builds the benchmark of the computer's choice alone, and runs it; any
# arguments go to tarvell-bench (e.g. --benchmark_filter=^ComputerTurn/).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh tarvell-bench
echo "== running build/bench/tarvell-bench"
exec build/bench/tarvell-bench "$@"
