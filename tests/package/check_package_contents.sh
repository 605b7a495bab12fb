#!/usr/bin/env bash
# Checks the package's control fields and that it holds the game where Debian keeps games, with
# its size file in /etc, its manual pages, copyright file and changelog.
# Usage: check_package_contents.sh DEB_DIR
set -euo pipefail
debs=("$1"/tarvell_*.deb)
deb=${debs[0]}

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}
expect_field() {
  local value
  value=$(dpkg-deb -f "$deb" "$1")
  grep -qE "$2" <<<"$value" || fail "$1 is '$value', expected to match '$2'"
}
expect_field Package '^tarvell$'
expect_field Section '^games$'
expect_field Maintainer '^The Tarvell developers <[^<>@ ]+@[^<>@ ]+\.[a-z]+>$'
# The libraries it links, found by dpkg-shlibdeps, and what Qt loads at run time.
for package in qt6-qpa-plugins libqt6svg6 qt6-translations-l10n; do
  expect_field Depends "(^|, )$package(,|\$)"
done
expect_field Depends '(^|, )libqt6widgets6 \(>= '
expect_field Depends '(^|, )libc6 \(>= '
# Debian shows the description as it stands: no line may run past 80 columns.
long=$(dpkg-deb -f "$deb" Description | awk 'length($0) > 80')
[ -z "$long" ] || fail "description lines longer than 80 columns: $long"

# Each path, a link with " -> " and its target.
listing=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
contents=$(sed 's/ -> .*//' <<<"$listing")
for path in ./usr/games/tarvell ./usr/share/man/man6/tarvell.6.gz \
            ./usr/share/man/man5/tarvell.ini.5.gz \
            ./usr/share/doc/tarvell/copyright ./usr/share/doc/tarvell/changelog.gz \
            ./usr/share/applications/tarvell.desktop \
            ./usr/share/icons/hicolor/48x48/apps/tarvell.png \
            ./usr/share/icons/hicolor/scalable/apps/tarvell.svg \
            ./usr/share/metainfo/io.github.tarvell.tarvell.metainfo.xml; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
outside=$(grep -vE '^\./usr/(games|share)/' <<<"$contents" |
  grep -vxE '\./(usr/|etc/|etc/tarvell\.ini)?' || true)
[ -z "$outside" ] ||
  fail "the package installs outside /usr/games, /usr/share and /etc/tarvell.ini: $outside"

# The size file: a configuration file in /etc, the only one, and a link to it beside the program.
conffiles=$(dpkg-deb -I "$deb" conffiles 2>/dev/null || true)
[ "$conffiles" = /etc/tarvell.ini ] || fail "the configuration files are '$conffiles', not /etc/tarvell.ini"
grep -qxF './usr/games/tarvell.ini -> /etc/tarvell.ini' <<<"$listing" ||
  fail "/usr/games/tarvell.ini is no link to /etc/tarvell.ini"

# The documents are what their names say: a manual page that names the game and the size file,
# a machine-readable copyright file with the licence, a changelog of this version.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
manual=$(zcat "$unpacked/usr/share/man/man6/tarvell.6.gz" 2>/dev/null || true)
for text in '^\.TH TARVELL 6 ' '^\.SH FILES' '^\.I /etc/tarvell\.ini$'; do
  grep -qE "$text" <<<"$manual" || fail "the manual page lacks '$text'"
done
[ "$(cat "$unpacked/etc/tarvell.ini" 2>/dev/null)" = 5,5 ] || fail "/etc/tarvell.ini does not hold 5,5"
copyright="$unpacked/usr/share/doc/tarvell/copyright"
for text in '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
            '^Copyright: [0-9]{4} ' '^License: Expat$' '^ Permission is hereby granted'; do
  grep -qE "$text" "$copyright" 2>/dev/null || fail "the copyright file lacks '$text'"
done
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$unpacked/usr/share/doc/tarvell/changelog.gz" 2>/dev/null |
  dpkg-parsechangelog -l - -S Version 2>/dev/null || true)
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's newest version is '$changelog_version', the package's $version"

echo "$failures problem(s) in $(basename "$deb")"
[ "$failures" -eq 0 ]
