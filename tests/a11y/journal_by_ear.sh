# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says as a student uses the journal window by ear and by the
# keyboard alone: Tab leaves every table, a row is read with its cells, the
# group chooser speaks its choice, the results are read as text, Delete and
# undo say what they did and keep the place, Ctrl+PageDown switches tabs
# wherever the focus is, F5 speaks the readings, Ctrl+R only its record, and
# the menu's commands their shortcuts. Sourced by run_with_orca.sh, which
# defines the functions used here.

# Orca runs here with its speech off, and then drops what a script speaks
# on its own rather than through its generators, the new text of a combo
# box among them; that Orca chose to speak it shows in its debug log.
expect_new_text_spoken() {
  for _ in $(seq 50); do
    if grep -F -A150 "text-changed:insert for [text | $1]" "$debug_log" |
      grep -q 'Insertion is believed to be auto text event'; then
      echo "ok: Orca speaks the new text $1"
      return 0
    fi
    sleep 0.2
  done
  fail "Orca would not speak the new text $1"
}

start_program
expect_spoken 'начать push button'
# Three points of one current-voltage curve, then one at another intensity.
press Tab Tab Up
expect_spoken 'включено'
press shift+Tab
expect_spoken 'Позиция движка 0 spin button'
press ctrl+r Up ctrl+r Up ctrl+r
expect_spoken 'notification Записано: точка 3'
press Tab Tab Up ctrl+r
expect_spoken 'notification Записано: точка 4'

press ctrl+j
expect_spoken 'Журнал измерений frame'
expect_spoken 'Все измерения page tab'
# Entering the table reads its current row, the first.
press Tab
expect_spoken 'Все измерения\. \| table with 4 rows 10 columns \| 1\. \| 1\. '
# Down reads the second row, every cell of it, those scrolled out of view
# too.
press Down
expect_spoken '(^| \| )2\. \| 1\. \| [0-9:]+\. \| 50\. \| 300\. \| [0-9]\. \| -[0-9],[0-9]{2}\. \| 0,000\. \| 1,242'
press Delete
expect_spoken 'notification Удалена точка 2'
press ctrl+z
expect_spoken 'notification Отменено: удаление точки 2'
# The focus kept its row: the next row down is point 3.
press Down
expect_spoken '(^| \| )3\. \| 1\. '
# A record speaks itself and no table, not even the hidden table 1-А.
press ctrl+r
expect_spoken 'notification Записано: точка 5'
expect_not_spoken 'Таблица 1-А|table with'
press F5
expect_spoken 'notification Напряжение -4,9[0-9] вольт, фототок [0-9,]+ микроампер, энергия фотона 1,242 электронвольт, длина волны 999 нанометров, свет включён'
# Tab leaves the table.
press Tab
expect_spoken 'Записать показания push button'

press ctrl+Next
expect_spoken 'Таблица 1-А page tab'
# The list opens on the group with the most points, not the latest one's.
press Tab
expect_spoken 'Группа: (editable )?combo box\. \| Серия 1, 50 мВт/м², 300 ТГц'
press Down
expect_new_text_spoken 'Серия 1, 51 мВт/м², 300 ТГц'
press Up
expect_new_text_spoken 'Серия 1, 50 мВт/м², 300 ТГц'
press Tab
expect_spoken 'В отчёт check box'
press Tab Tab
expect_spoken 'Фототок насыщения'

press ctrl+Next ctrl+Next
expect_spoken 'Таблица 1-2 page tab'
# A row's title is read with the row, as its header.
press Tab Tab
expect_spoken 'Таблица 1-2\. \| table with [0-9]+ rows 7 columns \| Порог\. \| '
press Tab Tab
expect_spoken 'Результаты: Для расчёта постоянной Планка'
press ctrl+Prior
expect_spoken 'Таблица 1-1 page tab'
press Tab Tab Tab Tab
expect_spoken 'Наклон прямой: k = '

press F10
expect_spoken 'Журнал'
press Down
expect_spoken 'Записать показания.*Ctrl\+R'
press Escape Escape

# The report is made beside the bench, and its preview follows.
press ctrl+p
expect_spoken 'Отчёт — предварительный просмотр dialog'
press Escape
