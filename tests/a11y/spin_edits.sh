# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says as a student tabs through the bench's three spin edits and
# steps each by the keyboard: the field's name, value and role on entering
# it, the new value after Up, PageUp and PageDown, and a typed value as typed.
# Sourced by run_with_orca.sh, which defines the functions used here.

start_program
expect_spoken 'Лабораторная работа №1 -- Фотоэффект frame'
expect_spoken 'начать push button'

# "далее >>" is disabled at start, so Tab goes on to the slider position.
press Tab
expect_spoken 'Позиция движка 0 spin button'
press Up
expect_utterance 1
press Prior
expect_utterance 11
press Next
expect_utterance 1

press Tab
expect_spoken 'Источник света'
press Tab
expect_spoken 'Интенсивность 50 spin button'
press Up
expect_utterance 51
press Prior
expect_utterance 61

press Tab
expect_spoken 'Частота 300 spin button'
press Up
expect_utterance 301
press Prior
expect_utterance 311
press ctrl+a
type_text 1500
expect_utterance 1500

# Leaving a field says the next one; the frequency's 1500 stays in range.
press Tab
expect_spoken 'Задать работу выхода push button'
expect_not_spoken '(^| \| )300( \| |$)'
