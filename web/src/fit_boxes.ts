// SPDX-License-Identifier: GPL-3.0-or-later
// The column "В подгонке" of table 1-2 on the page: a check box on each row
// with a stopping voltage, checked while it goes into the fit; unchecking it
// leaves the stopping voltage out of the fit without deleting its points,
// as Ctrl+E does on the desktop.
import type { FitRow } from './photo_core.mjs';

// Puts the boxes into the last column of the table in `scroller` (its
// first body row is the threshold's, the groups' rows follow in `rows`'
// order). `name` is the column's title, which each box is named by with
// its row's frequency.
export function fitBoxes(
  scroller: HTMLElement,
  rows: FitRow[],
  name: string,
  toggled: (row: FitRow, inFit: boolean) => void,
): void {
  const bodyRows = scroller.querySelectorAll('tbody tr');
  rows.forEach((row, i) => {
    const tr = bodyRows[i + 1];
    if (!tr || !row.known) return;
    const cell = tr.lastElementChild as HTMLTableCellElement | null;
    if (!cell) return;
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.className = 'fit-box';
    box.checked = !row.outOfFit;
    box.dataset.frequency = String(row.frequency);
    box.setAttribute('aria-label', `${name}: ${row.frequency} ТГц`);
    box.addEventListener('change', () => toggled(row, box.checked));
    cell.replaceChildren(box);
    cell.classList.add('select');
  });
}
