#!/usr/bin/env bash
# Renders the application icon into the PNG sizes the desktop asks for. The big design
# (io.github.marblix.Marblix.svg) is used from 48 pixels up; below that small.svg, a 3 × 3 board
# drawn on whole pixels at 16 and 32, keeps the marbles readable.
# Needs rsvg-convert (Debian: librsvg2-bin). The PNGs are committed, so building and installing
# the game never runs this.
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "make-icons: install librsvg2-bin" >&2; exit 1; }
for size in 16 24 32 48 64 128 256 512; do
  source=io.github.marblix.Marblix.svg
  [ "$size" -lt 48 ] && source=small.svg
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio "$source" -o "$size.png"
  echo "make-icons: $size.png from $source"
done
