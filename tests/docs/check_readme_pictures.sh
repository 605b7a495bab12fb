#!/usr/bin/env bash
# Runs scripts/screenshots.sh into a temporary folder and checks it made every picture the README
# shows, each a small PNG, and that each is also kept in docs/. The pixels themselves may change.
# Usage: check_readme_pictures.sh SOURCE_FOLDER PROGRAM
set -uo pipefail
source_folder=$1
program=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

mapfile -t pictures < <(grep -o 'docs/[A-Za-z0-9._-]*\.png' "$source_folder/README.md" | sort -u)
if [ ${#pictures[@]} -eq 0 ]; then
  echo "the README shows no picture from docs/"
  exit 1
fi

bash "$source_folder/scripts/screenshots.sh" "$out" "$program"
status=$?
[ "$status" -eq 77 ] && exit 77  # no display server could start: the script said so
if [ "$status" -ne 0 ]; then
  echo "scripts/screenshots.sh failed with status $status"
  exit 1
fi

failed=0
for picture in "${pictures[@]}"; do
  name=$(basename "$picture")
  if ! file "$out/$name" 2>/dev/null | grep -q 'PNG image data'; then
    echo "scripts/screenshots.sh made no $name, which the README shows"
    failed=1
  elif [ "$(stat -c %s "$out/$name")" -gt $((100 * 1024)) ]; then
    echo "$name is $(($(stat -c %s "$out/$name") / 1024)) KB, too big for the README"
    failed=1
  fi
  if [ ! -s "$source_folder/$picture" ]; then
    echo "the README shows $picture, which is not in docs/"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "made every picture the README shows: ${pictures[*]}"
exit "$failed"
