#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over the project's own sources as built in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [ ! -f build/compile_commands.json ]; then
  echo "no build/compile_commands.json: run scripts/build.sh first" >&2
  exit 1
fi

# Only the project's own files: Qt's generated moc and autogen sources live under build/ and are
# not matched.
own="^$root/(src|tests|tools|bench|fuzz)/"
files=$(grep -oE "\"file\": *\"[^\"]+\"" build/compile_commands.json | sed -E 's/.*"([^"]+)"$/\1/' |
  grep -cE "$own" || true)
echo "== clang-tidy on $files source files"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p build -j "$(nproc)" -quiet -header-filter="$own" "$own.*\.cpp$" >"$log" 2>&1 ||
  status=$?
# Keep the findings, drop the per-file command lines and the count of system-header warnings.
sed -E 's/\x1b\[[0-9;]*m//g' "$log" |
  grep -vE '^clang-tidy(-[0-9]+)? |^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' ||
  true
if [ "$status" -ne 0 ]; then
  echo "== clang-tidy found problems (see above)"
  exit "$status"
fi
echo "== clang-tidy: clean"
