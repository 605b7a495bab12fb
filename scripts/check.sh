#!/usr/bin/env bash
# The developer's quick round: rebuilds build/ (the "everyday" preset) and reruns its tests,
# without installing, clang-tidy, the package, the sanitizers or the fuzzers. Arguments go to
# ctest, e.g. `bash scripts/check.sh -R soak` for the tests whose names match.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
echo "== running the tests"
ctest --preset everyday --parallel "$(nproc)" "$@"
