#!/usr/bin/env bash
# Builds the Debian package from the build and checks its control fields and its contents.
# Usage: check_deb.sh BUILD_DIR
set -euo pipefail
build_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
debs=("$out"/tarvell_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "cpack made no tarvell .deb"; exit 1; }

failures=0
expect_field() {
  local value
  value=$(dpkg-deb -f "$deb" "$1")
  if ! grep -qE "$2" <<<"$value"; then
    echo "$1 is '$value', expected to match '$2'"
    failures=$((failures + 1))
  fi
}
expect_field Package '^tarvell$'
expect_field Section '^games$'
expect_field Maintainer '^The Tarvell developers$'
# The libraries it links, found by dpkg-shlibdeps, and what Qt loads at run time.
for package in qt6-qpa-plugins libqt6svg6 qt6-translations-l10n; do
  expect_field Depends "(^|, )$package(,|\$)"
done
expect_field Depends '(^|, )libqt6widgets6 \(>= '
expect_field Depends '(^|, )libc6 \(>= '

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/bin/tarvell ./usr/share/applications/tarvell.desktop \
            ./usr/share/icons/hicolor/48x48/apps/tarvell.png \
            ./usr/share/icons/hicolor/scalable/apps/tarvell.svg \
            ./usr/share/metainfo/io.github.tarvell.tarvell.metainfo.xml; do
  grep -qxF "$path" <<<"$contents" || { echo "the package lacks $path"; failures=$((failures + 1)); }
done
if grep -vE '^\./usr/' <<<"$contents" | grep -qvxF './'; then
  echo "the package installs outside /usr:"
  grep -vE '^\./usr/' <<<"$contents" | grep -vxF './'
  failures=$((failures + 1))
fi

echo "$failures problem(s) in $(basename "$deb")"
[ "$failures" -eq 0 ]
