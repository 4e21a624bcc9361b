# SPDX-License-Identifier: GPL-3.0-or-later
# The program run with --lang ru on an English desktop: Qt's file dialog, as
# the journal window opens it, dates its files in Russian, as the rest of the
# dialog speaks. Sourced by run_with_orca.sh, which defines the functions
# used here.

mkdir -p "$work/class"
: >"$work/class/student.journal"
cd "$work/class" || fail "no folder"

export LANG=en_US.UTF-8
start_program --lang ru
press ctrl+j
expect_spoken 'Журнал измерений frame'
press ctrl+o
expect_spoken 'Открыть журнал'
settle
dialog=$work/dialog.txt
/usr/bin/python3 "$here/atspi_texts.py" photoeffect >"$dialog" || fail "no accessible tree"
grep -q -P 'table cell \| \d{2}\.\d{2}\.\d{4} \d{2}:\d{2} \|' "$dialog" ||
  fail "no date in Russian in the dialog: $(grep -P '\d:\d\d' "$dialog" | head -3)"
echo "ok: $(grep -P 'table cell \| \d{2}\.\d{2}\.\d{4} \d{2}:\d{2} \|' "$dialog" | head -1)"
if grep -q -P '\d:\d\d [AP]M|\d \w{3} \d{4}' "$dialog"; then
  fail "a date in English in the dialog: $(grep -P '\d:\d\d [AP]M|\d \w{3} \d{4}' "$dialog" | head -1)"
fi
grep -q -P 'table column header \| Дата изменения' "$dialog" || fail "no Russian column of dates"
press Escape
