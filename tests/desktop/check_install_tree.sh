#!/usr/bin/env bash
# Installs the build into a scratch folder and checks that a desktop finds everything it looks for.
# Usage: check_install_tree.sh BUILD_DIR
set -euo pipefail
build_dir=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null
root="$stage/usr"

failures=0
expect_file() {
  if [ ! -f "$root/$1" ]; then
    echo "missing: /usr/$1"
    failures=$((failures + 1))
  fi
}

expect_file games/tarvell
[ -x "$root/games/tarvell" ] || { echo "not executable: /usr/games/tarvell"; failures=$((failures + 1)); }
expect_file share/applications/tarvell.desktop
expect_file share/metainfo/io.github.tarvell.tarvell.metainfo.xml
expect_file share/icons/hicolor/scalable/apps/tarvell.svg
expect_file share/man/man6/tarvell.6.gz
expect_file share/man/man5/tarvell.ini.5.gz
expect_file share/doc/tarvell/copyright
expect_file share/doc/tarvell/changelog.gz

# The size file: the configuration in /etc, and a link to it beside the program, where it is read.
[ -f "$stage/etc/tarvell.ini" ] || { echo "missing: /etc/tarvell.ini"; failures=$((failures + 1)); }
link=$(readlink "$root/games/tarvell.ini" || true)
[ "$link" = /etc/tarvell.ini ] ||
  { echo "/usr/games/tarvell.ini is '$link', not a link to /etc/tarvell.ini"; failures=$((failures + 1)); }

# A PNG keeps its width and height as two big-endian 32-bit numbers from byte 16 on; a theme that
# finds a picture of another size in a size folder scales it, blurred.
for size in 16 32 48 64 128 256; do
  png="share/icons/hicolor/${size}x${size}/apps/tarvell.png"
  expect_file "$png"
  [ -f "$root/$png" ] || continue
  read -r width height < <(od -An -tu1 -j16 -N8 "$root/$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
    echo "/usr/$png is ${width}x${height}, not ${size}x${size}"
    failures=$((failures + 1))
  fi
done

# The menu entry starts the installed program by name and shows the installed icon.
desktop="$root/share/applications/tarvell.desktop"
grep -qx 'Exec=tarvell' "$desktop" || { echo "the menu entry does not run tarvell"; failures=$((failures + 1)); }
grep -qx 'Icon=tarvell' "$desktop" || { echo "the menu entry does not show the tarvell icon"; failures=$((failures + 1)); }

echo "$failures problem(s) in the installed tree"
[ "$failures" -eq 0 ]
