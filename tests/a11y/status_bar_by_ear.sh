# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca's command that reads the statusbar (the Orca key with keypad
# Enter, twice, in Orca's desktop layout) says: on the main window the
# shortcuts at start and then each record, on the journal window what the
# last command did, beside the journal file's name. Sourced by
# run_with_orca.sh, which defines the functions used here.

read_status_bar() {
  press KP_Insert+KP_Enter KP_Insert+KP_Enter
}

start_program
read_status_bar
expect_spoken 'Ctrl\+R — записать показания, Ctrl\+J — журнал statusbar'
# The light on, one record.
press Tab Tab Up
expect_spoken 'включено'
press ctrl+r
expect_spoken 'notification Записано: точка 1'
read_status_bar
expect_spoken 'Записано: точка 1 \(серия 1\) statusbar'

press ctrl+j
expect_spoken 'Журнал измерений frame'
press ctrl+z
expect_spoken 'notification Отменено'
read_status_bar
expect_spoken 'Отменено: точка 1 убрана из журнала statusbar.*Файл журнала: '
