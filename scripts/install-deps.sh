#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Tarvell need, when missing.
set -euo pipefail

# A script that has installed them already runs the others with this set: once is enough.
if [ -n "${TARVELL_DEPS_INSTALLED:-}" ]; then exit 0; fi

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev
  libqt6svg6 qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  librsvg2-bin
  desktop-file-utils appstream dpkg-dev file
  lintian devscripts
  clang-tidy
  clang libclang-rt-14-dev
  libxcb1-dev xvfb python3-xlib x11-utils
  orca at-spi2-core dbus openbox xdotool
  imagemagick optipng
  python3
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "== all build packages are installed"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
echo "== installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
