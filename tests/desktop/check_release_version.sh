#!/usr/bin/env bash
# Checks that the newest release the metainfo lists is the version being built.
# Usage: check_release_version.sh METAINFO VERSION
set -euo pipefail
newest=$(grep -o '<release version="[^"]*"' "$1" | head -n 1 | cut -d'"' -f2)
if [ "$newest" != "$2" ]; then
  echo "the metainfo's newest release is '$newest'; the build is $2: add a <release> for it"
  exit 1
fi
echo "the metainfo lists release $2"
