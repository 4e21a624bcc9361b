#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's SVG icon into the PNG sizes the package installs and
# the program compiles in. Run it after changing the SVG and commit the PNGs:
# the build then needs no SVG renderer. Uses rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh librsvg2-bin

icons=packaging/icons/hicolor
svg=$icons/scalable/apps/org.physlab.Photoeffect.svg
for size in 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" "$svg" \
    --output "$icons/${size}x${size}/apps/org.physlab.Photoeffect.png"
done
