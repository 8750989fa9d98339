#!/usr/bin/env bash
# Renders all the artwork into a fresh folder and compares it byte for byte with assets/, so the
# generator and the committed pictures can never drift apart: after a change to the generator,
# render into assets/ again (orbalo_artgen assets) and commit the pictures with it.
set -euo pipefail
artgen=$1
assets=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen "$artgen" "$out"
if ! differences=$(diff -rq "$out" "$assets"); then
  echo "the generator's output differs from $assets:"
  echo "$differences" | sed "s|$out|rendered|g"
  exit 1
fi
echo "every one of $(find "$out" -type f | wc -l) rendered files matches $assets"
