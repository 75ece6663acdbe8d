#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon PNGs from runbolt.svg; run after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" runbolt.svg -o "runbolt-$size.png"
done
# The Windows executables' icon, every size in one file (resources/*.rc embed it).
convert runbolt-16.png runbolt-32.png runbolt-48.png runbolt-64.png runbolt-128.png runbolt-256.png runbolt.ico
