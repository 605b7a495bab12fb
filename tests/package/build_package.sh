#!/usr/bin/env bash
# Builds the Debian package from the build into a fresh folder, for the checks that follow.
# Usage: build_package.sh BUILD_DIR OUT_DIR
set -euo pipefail
rm -rf "$2"
mkdir -p "$2"
cpack --config "$1/CPackConfig.cmake" -G DEB -B "$2" >/dev/null
ls "$2"/tarvell_*.deb
