# SPDX-License-Identifier: GPL-3.0-or-later
# The positions an assistive tool reads, under the scale factor in SCREEN_SCALE (1.5 or 2), against
# the screen (screen_positions.py). Sourced by run_with_orca.sh.

QT_SCALE_FACTOR=$SCREEN_SCALE start_program --seed 7
QT_SCALE_FACTOR=$SCREEN_SCALE /usr/bin/python3 "$here/screen_positions.py" ||
  fail "a position an assistive tool reads is not where the control is on the screen"
