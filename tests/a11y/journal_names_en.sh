# SPDX-License-Identifier: GPL-3.0-or-later
# What an assistive tool reads of the program run with --lang en, through
# AT-SPI, with a journal opened in its journal window that fills every table:
# every window title, tab, column header, chooser, result, button, menu and
# menu item in English, no Cyrillic letter and no decimal comma anywhere;
# Qt's file dialog dates the files in English; and a point recorded then is
# stored in the journal's own Russian words, as in every language. Sourced by
# run_with_orca.sh, which defines the functions used here; the journal comes
# from write_sample_journal ($PHOTO_SAMPLE_JOURNAL).

journal=$work/class/student.journal
mkdir -p "$work/class"
"${PHOTO_SAMPLE_JOURNAL:?}" "$journal" || fail "the sample journal was not written"

# The tree as a reader has it, into $1.
dump_tree() {
  settle
  /usr/bin/python3 "$here/atspi_texts.py" photoeffect >"$1" || fail "no accessible tree"
}

# Fails with the lines of the tree $1 that match the Perl regex $2, if any.
expect_no_line() {
  local found
  found=$(grep -P -- "$2" "$1" | head -5)
  [ -z "$found" ] || fail "$3: $found"
  echo "ok: no $3"
}

# Fails unless the tree $1 has a line that matches the Perl regex $2.
expect_line() {
  grep -q -P -- "$2" "$1" || fail "no line /$2/ in the tree (kept in $1)"
  echo "ok: /$2/"
}

start_program --lang en
press ctrl+j
expect_spoken 'Measurement journal frame'
press ctrl+o
expect_spoken 'Open journal'
type_text "$journal"
press Return
expect_spoken 'Opened the journal “student.journal”, points: 31'

tree=$work/tree.txt
dump_tree "$tree"
expect_no_line "$tree" '\p{Cyrillic}' 'Cyrillic text'
expect_no_line "$tree" '\d,\d' 'decimal comma'
expect_line "$tree" '^  frame \| Laboratory exercise No\. 1 -- Photoelectric effect \|'
expect_line "$tree" '^  frame \| Measurement journal \|'
for tab in 'All measurements' 'Table 1-A' 'Table 1-1' 'Table 1-2' 'Report'; do
  expect_line "$tree" "page tab \\| $tab \\|"
done
expect_line "$tree" 'table column header \| Photon energy, eV \|'
expect_line "$tree" 'combo box \| Group \|'
# The choosers' choices, the tables' cells and row titles.
expect_line "$tree" '^ +text \| Series 1, 100 mW/m², 1000 THz \|'
expect_line "$tree" '^ +text \| Series 1, 1000 THz \|'
expect_line "$tree" '^ +text \| Series 1, 100 mW/m² \|'
expect_line "$tree" 'table cell \| on \|'
expect_line "$tree" 'table row header \| Threshold \|'
expect_line "$tree" 'label \| Results: h = \(.*\)·10⁻³⁴ J·s'
expect_line "$tree" 'label \| Slope of the line: k = '
expect_line "$tree" '\| Stopping voltage U₀: \(-?\d+\.\d+ ± \d+\.\d+\) V'
expect_line "$tree" 'push button \| Record readings \|'
expect_line "$tree" 'menu item \| Save PDF… \|'
expect_line "$tree" 'menu item \| Teacher’s check… \|'

# The file dialog writes its files' dates in the run's language.
press ctrl+o
expect_spoken 'Open journal'
dialog=$work/dialog.txt
dump_tree "$dialog"
expect_line "$dialog" 'table cell \| \d{1,2}/\d{1,2}/\d{2} \d{1,2}:\d{2} [AP]M \|'
expect_no_line "$dialog" '\p{Cyrillic}' 'Cyrillic text'
press Escape

# A record goes into the opened journal with the meters' texts as the file
# keeps them in every language.
press ctrl+r
expect_spoken 'notification Recorded: point 32'
last=$(tail -1 "$journal")
[[ $last == *'вольтметр=-5,00 вольт'*'микроамперметр=0,000  мкА'* ]] ||
  fail "the record is not stored in the file's words: $last"
echo "ok: the record is stored as $last"
