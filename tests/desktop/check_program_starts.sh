#!/usr/bin/env bash
# Starts the real program and checks it is still running, not crashed, after a while; the test
# runs it headless.
# Usage: check_program_starts.sh PROGRAM
set -uo pipefail
timeout 3 "$1"
status=$?
# The game never ends by itself, so the timeout ending it (124) is the good outcome.
if [ "$status" -ne 124 ]; then
  echo "the program ended by itself with status $status"
  exit 1
fi
echo "the program was still running after 3 seconds"
