# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says as a student tabs through the bench in English (--lang en):
# the window, the guide's button, the three spin edits with their values, the
# light switch and the work function's button, each by its English name.
# Sourced by run_with_orca.sh, which defines the functions used here.

start_program --lang en
expect_spoken 'Laboratory exercise No\. 1 -- Photoelectric effect frame'
expect_spoken 'start push button'

press Tab
expect_spoken 'Slider position 0 spin button'
press Up
expect_utterance 1

press Tab
expect_spoken 'Light source'
press Tab
expect_spoken 'Intensity 50 spin button'
press Tab
expect_spoken 'Frequency 300 spin button'
press Tab
expect_spoken 'Set work function push button'
# Nothing Russian was said from the start on.
mark=0
expect_not_spoken '[АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя]'
