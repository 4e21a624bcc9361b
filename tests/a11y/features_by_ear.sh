# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says of the features beyond the designed window, by the keyboard
# alone: the pause, a step and going on, said as each is done; the cathode's
# metal chosen from the dialog's list, each entry read with its work
# function, and the series it starts said; a stopping voltage left out of the
# fit on table 1-2 and the row that says it; and the tab "Характеристика"
# with its curve in words. Sourced by run_with_orca.sh, which defines the
# functions used here.

start_program --seed 3
expect_spoken 'начать push button'

# The pause from a field, a step, and on again.
press Tab
expect_spoken 'Позиция движка 0 spin button'
press ctrl+space
expect_spoken 'notification Пауза: электроны стоят, приборы показывают\. F6 — шаг, Ctrl\+Пробел — продолжить'
press F6
expect_spoken 'notification Шаг: электронов в полёте 0'
press ctrl+space
expect_spoken 'notification Электроны снова летят'

# The metals' list of the dialog, past its field and its two buttons.
press Tab Tab Tab Tab
expect_spoken 'Задать работу выхода push button'
press Return
expect_spoken 'Ввод данных -- работа выхода'
press Tab Tab Tab
expect_spoken 'Или катод из металла для тренировки:.*List with 7 items'
press Down
expect_spoken 'Калий \(K\) — 2,30 эВ'
press Return
expect_spoken 'notification Катод из металла Калий \(K\) — 2,30 эВ: серия 1'

# A stopping voltage at 1000 THz: the last slider place without current
# and the first with one (W = 2,30 eV: cut-off at -1,84 V).
press shift+Tab
expect_spoken 'Частота 300 spin button'
type_text 1000
press shift+Tab shift+Tab
expect_spoken 'включено|выключено'
press Up
press shift+Tab
expect_spoken 'Позиция движка 0 spin button'
press ctrl+a
type_text 328
press ctrl+r
expect_spoken 'notification Записано: точка 1'
press Up ctrl+r
expect_spoken 'notification Записано: точка 2'

# Table 1-2: its row of 1000 THz says it is in the fit, Ctrl+E leaves it out.
press ctrl+j
expect_spoken 'Журнал измерений frame'
press ctrl+Next ctrl+Next ctrl+Next
expect_spoken 'Таблица 1-2 page tab'
press Tab Tab
expect_spoken 'Таблица 1-2'
press Down
expect_spoken '1000'
press End
expect_spoken 'да'
press ctrl+e
expect_spoken 'notification 1000 ТГц исключено из подгонки'
press End
expect_spoken 'нет\. \| Исключено из подгонки; точки этой частоты остаются в журнале'
press ctrl+z
expect_spoken 'notification Отменено: 1000 ТГц снова в подгонке'

# The live curve's tab, its curve told in words.
press ctrl+Next ctrl+Next
expect_spoken 'Характеристика page tab'
press Tab
expect_spoken 'Записать показания push button'
press Tab
expect_spoken 'Характеристика.*Показания в положениях движка: [0-9]+, от -[0-9],[0-9]{2} до -?[0-9],[0-9]{2} В, наибольший ток [0-9],[0-9]{3} мкА; записано точек: 2'
