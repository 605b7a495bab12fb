#!/usr/bin/env bash
# Feeds the probe lines that never end and checks that it refuses each at once, naming the line,
# instead of reading on for ever.
# Usage: check_endless_input.sh PROBE
set -uo pipefail
probe=$1
# Far more than the probe needs to refuse a line, far less than reading on would take.
limit=20

failures=0
# expect NAME LINE_MESSAGE COMMAND...: the probe reads what COMMAND writes.
expect() {
  local name=$1 message=$2
  shift 2
  local errors status
  errors=$(timeout "$limit" "$probe" < <("$@" 2>/dev/null) 2>&1 >/dev/null)
  status=$?
  if [ "$status" -eq 124 ]; then
    echo "$name: still reading after $limit s"
    failures=$((failures + 1))
  elif [ "$status" -ne 2 ] || ! grep -qF "tarvell-probe: $message" <<<"$errors"; then
    echo "$name: status $status, said '$errors', expected status 2 and '$message'"
    failures=$((failures + 1))
  else
    echo "$name: refused ($errors)"
  fi
}
endless() { yes "$1" | tr -d '\n'; }
size_then_endless() { printf '%s\n' "$1"; endless "$2"; }

expect "zero bytes" "line 1: expected the field size" cat /dev/zero
expect "an endless digit line" "line 1: expected the field size" endless 7
expect "an endless blank line" "line 1: expected the field size" endless ' '
expect "an endless lattice row" "line 2: expected 61 characters, found more" \
  size_then_endless "30 30" 1

echo "$failures endless input(s) not refused"
[ "$failures" -eq 0 ]
