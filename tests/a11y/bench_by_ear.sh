# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says as a student does the exercise by ear: the readings on F5
# wherever the focus is, each guide step as it is shown, every field's name
# and value on entering it and its new value after a step, with the light
# switched on from the keyboard, each point recorded with Ctrl+R, and the
# readings asked for from the context menu. Sourced by run_with_orca.sh, which defines
# the functions used here.

start_program
expect_spoken 'Лабораторная работа №1 -- Фотоэффект frame'
expect_spoken 'Указания panel'
expect_spoken 'начать push button'

press F5
expect_spoken 'notification Напряжение -5,00 вольт, фототок 0,000 микроампер, энергия фотона 1,242 электронвольт, длина волны 999 нанометров, свет выключен'
# The same readings again are spoken again.
press F5
expect_spoken 'notification Напряжение -5,00 вольт, фототок 0,000 микроампер'

press space
expect_spoken 'notification Задайте частоту в пределах от 300 до 2000 ТГц'
press Tab
expect_spoken 'далее >> push button'
press space
expect_spoken 'notification Задайте интенсивность в пределах от 50 до 500 мВт/м², запишите в табл. 1-А'

press Tab
expect_spoken 'Управление panel'
expect_spoken 'Позиция движка 0 spin button'
press Up
expect_utterance 1

press Tab
expect_spoken 'Источник света'
press Up
expect_spoken 'включено'

press Tab
expect_spoken 'Интенсивность 50 spin button'
expect_spoken 'милливатт на квадратный метр'
press Up
expect_utterance 51

press Tab
expect_spoken 'Частота 300 spin button'
expect_spoken 'терагерц'
press Up
expect_utterance 301

# F5 in a field speaks the readings and leaves the field as it was.
press F5
expect_spoken 'notification Напряжение -4,99 вольт, фототок 0,000 микроампер, энергия фотона 1,246 электронвольт, длина волны 996 нанометров, свет включён'
expect_not_spoken '(^| \| )301( \| |$)'
press Up
expect_utterance 302

# Each point recorded is spoken with its number, the focus staying in the
# field.
press ctrl+r
expect_spoken 'notification Записано: точка 1'
press ctrl+r
expect_spoken 'notification Записано: точка 2'
press Up
expect_utterance 303

# The context menu's last items are "Сказать показания", then "О программе".
press Menu
press Up
expect_spoken 'О программе'
press Up
expect_spoken 'Сказать показания'
press Return
expect_spoken 'notification Напряжение -4,99 вольт, фототок 0,000 микроампер, энергия фотона 1,254 электронвольт, длина волны 989 нанометров, свет включён'
