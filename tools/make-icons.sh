#!/usr/bin/env bash
# Renders the PNG sizes of the application icon and of the saved-game icon
# from their SVG sources into desktop/icons/png/SIZE/. Run it after editing an
# SVG and commit the PNGs with it; the build installs them as they are, so it
# needs no SVG renderer. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
  echo "make-icons.sh: rsvg-convert is missing; install librsvg2-bin" >&2
  exit 1
fi
sizes=(16 22 24 32 48 64 128 256)
for svg in desktop/icons/*.svg; do
  name=$(basename "$svg" .svg)
  for size in "${sizes[@]}"; do
    mkdir -p "desktop/icons/png/$size"
    rsvg-convert -w "$size" -h "$size" -o "desktop/icons/png/$size/$name.png" "$svg"
  done
done
