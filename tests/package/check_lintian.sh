#!/usr/bin/env bash
# Runs lintian on the package: any error, warning or informational tag fails; pedantic tags are
# shown as advice.
# Usage: check_lintian.sh DEB_DIR
set -uo pipefail
if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
debs=("$1"/tarvell_*.deb)
# Lintian only warns when it runs as root, as CI does.
lintian --fail-on error,warning,info --display-info --pedantic --show-overrides "${debs[0]}" 2>&1 |
  grep -v '^running with root privileges is not recommended!$'
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  echo "lintian failed the package (status $status)"
  exit 1
fi
echo "lintian: no error, no warning, no informational tag"
