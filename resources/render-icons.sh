#!/usr/bin/env bash
# Renders the program's icon PNGs from runbolt.svg; run after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" runbolt.svg -o "runbolt-$size.png"
done
