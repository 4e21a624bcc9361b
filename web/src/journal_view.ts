// SPDX-License-Identifier: GPL-3.0-or-later
// The journal on the page: every point, tables 1-А, 1-1 and 1-2 with their
// choices, plots and results, and the points the student selected to
// delete (a check box on each row of the tables whose rows are points).
// Every cell and result is the core's text.
import uPlot from 'uplot';
import 'uplot/dist/uPlot.min.css';

import { fitBoxes } from './fit_boxes';
import type { BenchTexts, FitRow, Journal, PlotWords, TextTable } from './photo_core.mjs';
import { tickText } from './plot_numbers';

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  text?: string,
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (text !== undefined) e.textContent = text;
  return e;
}

// The rows of a table that are points: their numbers, and the selection
// their check boxes show and change.
interface PointRows {
  kind: string;
  numbers: number[];
  selection: Selection;
}

let tableCount = 0;

// A table, in a box that scrolls it sideways when it is wider than the page.
function tableElement(table: TextTable, points?: PointRows): HTMLElement {
  const t = element('table');
  const id = `table-${++tableCount}`;
  const head = t.createTHead().insertRow();
  if (points) head.append(element('th'));
  if (table.rowTitles.length > 0) head.append(element('th'));
  table.titles.forEach((title, c) => {
    const th = element('th', title);
    th.id = `${id}-title-${c}`;
    head.append(th);
  });
  const body = t.createTBody();
  table.rows.forEach((row, r) => {
    const tr = body.insertRow();
    const number = points?.numbers[r];
    if (points && number !== undefined) {
      // Named by the number column's title and the row's number: "№ 7".
      const box = element('input');
      box.type = 'checkbox';
      box.className = 'point-box';
      box.dataset.kind = points.kind;
      box.dataset.number = String(number);
      box.dataset.row = String(r);
      box.checked = points.selection.has(number);
      box.setAttribute('aria-labelledby', `${id}-title-0 ${id}-cell-${r}`);
      box.addEventListener('change', () => points.selection.set(number, box.checked));
      const cell = tr.insertCell();
      cell.className = 'select';
      cell.append(box);
    }
    if (table.rowTitles.length > 0) {
      const th = element('th', table.rowTitles[r] ?? '');
      th.scope = 'row';
      tr.append(th);
    }
    row.forEach((text, c) => {
      const cell = tr.insertCell();
      cell.textContent = text;
      if (c === 0) cell.id = `${id}-cell-${r}`;
    });
  });
  if (table.notes.length > 0) {
    const caption = t.createCaption();
    caption.textContent = table.notes.filter((n) => n !== '').join(' ');
  }
  const scroller = element('div');
  scroller.className = 'table-scroll';
  scroller.append(t);
  return scroller;
}

// The points selected in the tables, by number: the same point checked in
// every table that shows it.
class Selection {
  private readonly numbers = new Set<number>();

  constructor(private readonly changed: () => void) {}

  has(number: number): boolean {
    return this.numbers.has(number);
  }

  set(number: number, on: boolean): void {
    if (on) this.numbers.add(number);
    else this.numbers.delete(number);
    for (const box of document.querySelectorAll<HTMLInputElement>(`.point-box[data-number="${number}"]`))
      box.checked = on;
    this.changed();
  }

  // Keeps only the numbers still in the journal.
  keep(numbers: number[]): void {
    const kept = new Set(numbers);
    for (const n of [...this.numbers]) if (!kept.has(n)) this.numbers.delete(n);
  }

  list(): number[] {
    return [...this.numbers].sort((a, b) => a - b);
  }
}

// One table of choices: a select, the table, a plot and result lines.
class ChoicePage {
  readonly root = element('section');
  private readonly select = element('select');
  private readonly body = element('div');

  constructor(title: string, choiceLabel: string, onChoice: (index: number) => void) {
    this.root.className = 'journal-page';
    this.root.append(element('h3', title));
    const label = element('label', choiceLabel + ' ');
    label.append(this.select);
    this.root.append(label, this.body);
    this.select.addEventListener('change', () => onChoice(this.select.selectedIndex));
  }

  // Lists the choices with the one the core shows selected; returns it.
  choice(titles: string[], shown: number): number {
    this.select.replaceChildren(...titles.map((t) => element('option', t)));
    this.select.selectedIndex = shown;
    this.select.disabled = titles.length === 0;
    return shown;
  }

  show(parts: Node[]): void {
    this.body.replaceChildren(...parts);
  }
}

const kAxisFont = 'bold 11px "Liberation Sans", Arial, sans-serif';

function plot(
  width: number,
  decimalSign: string,
  title: string,
  xLabel: string,
  yLabel: string,
  xs: number[],
  points: (number | null)[],
  line: (number | null)[] | null,
  apart: (number | null)[] | null = null,
): HTMLElement {
  const holder = element('div');
  holder.className = 'plot';
  const series: uPlot.Series[] = [
    {},
    { label: yLabel, stroke: '#c00000', width: 0, points: { show: true, size: 7, fill: '#c00000' }, paths: () => null },
  ];
  const data: uPlot.AlignedData = [xs, points];
  // Tick labels with the language's decimal sign, as the tables write numbers.
  const ticks = (_u: uPlot, values: number[]) => values.map((v) => (v === null ? '' : tickText(v, decimalSign)));
  if (line) {
    series.push({ label: '', stroke: '#0000c0', width: 1.5, points: { show: false } });
    data.push(line);
  }
  // The points left out of a fit: hollow.
  if (apart) {
    series.push({ label: '', stroke: '#c00000', width: 0, points: { show: true, size: 8, fill: '#fff', width: 2 }, paths: () => null });
    data.push(apart);
  }
  new uPlot(
    {
      title,
      width,
      height: 260,
      scales: { x: { time: false } },
      // The axes' titles small enough that the longest (the stopping
      // voltage's) fits its axis.
      axes: [
        { label: xLabel, values: ticks, labelSize: 18, labelFont: kAxisFont },
        { label: yLabel, values: ticks, labelSize: 18, labelFont: kAxisFont },
      ],
      legend: { show: false },
      series,
    },
    data,
    holder,
  );
  return holder;
}

export class JournalView {
  private readonly points = element('div');
  private readonly curves: ChoicePage;
  private readonly intensity: ChoicePage;
  private readonly frequency: ChoicePage;
  readonly selection: Selection;
  // A stopping voltage of table 1-2 left out of the fit or brought back.
  onFitChoice: ((row: FitRow, inFit: boolean) => void) | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly journal: Journal,
    texts: BenchTexts,
    private readonly plotWords: PlotWords,
    private readonly decimalSign: string,
    selectionChanged: () => void,
  ) {
    this.selection = new Selection(selectionChanged);
    const all = element('section');
    all.className = 'journal-page';
    all.append(element('h3', texts.allPoints), this.points);
    const chosen = (table: 'curve' | 'intensity' | 'frequency') => (index: number) => {
      journal.choose(table, index);
      this.refresh();
    };
    this.curves = new ChoicePage(texts.curveTable, texts.curveChoice, chosen('curve'));
    this.intensity = new ChoicePage(texts.intensityTable, texts.intensityChoice, chosen('intensity'));
    this.frequency = new ChoicePage(texts.frequencyTable, texts.frequencyChoice, chosen('frequency'));
    root.append(all, this.curves.root, this.intensity.root, this.frequency.root);
  }

  // Rebuilds every table from the journal, each showing the group the core
  // chooses for it (the student's choice while it stays, as the desktop's).
  refresh(): void {
    // The focus stays on the check box of the same point, or of the row
    // that took its place.
    const focused = document.activeElement;
    const kept =
      focused instanceof HTMLInputElement && focused.classList.contains('point-box') && this.root.contains(focused)
        ? { kind: focused.dataset.kind ?? '', number: focused.dataset.number, row: Number(focused.dataset.row) }
        : null;
    // Or on the fit's box of the same frequency.
    const fitKept =
      focused instanceof HTMLInputElement && focused.classList.contains('fit-box') ? focused.dataset.frequency : null;
    const numbers = this.journal.pointNumbers();
    this.selection.keep(numbers);
    this.points.replaceChildren(
      tableElement(this.journal.pointsTable(), { kind: 'points', numbers, selection: this.selection }),
    );
    const tables = this.journal.tables();
    const words = this.plotWords;
    const width = Math.max(200, Math.min(420, this.root.clientWidth - 4));

    const c = this.curves.choice(tables.curves.map((x) => x.title), tables.shownCurve);
    const curve = tables.curves[c];
    if (curve) {
      const sorted = [...curve.points].sort((a, b) => a[0] - b[0]);
      this.curves.show([
        tableElement(curve.table, { kind: 'curve', numbers: curve.numbers, selection: this.selection }),
        plot(width, this.decimalSign, curve.plotTitle, words.curve.xAxis, words.curve.yAxis, sorted.map((p) => p[0]),
             sorted.map((p) => p[1]), null),
      ]);
    } else {
      this.curves.show([]);
    }

    const i = this.intensity.choice(tables.intensity.map((x) => x.title), tables.shownIntensity);
    const saturation = tables.intensity[i];
    if (saturation) {
      const sorted = [...saturation.points].sort((a, b) => a[0] - b[0]);
      const xs = sorted.map((p) => p[0]);
      const slope = saturation.slope;
      this.intensity.show([
        tableElement(saturation.table),
        plot(width, this.decimalSign, saturation.plotTitle, words.saturation.xAxis, words.saturation.yAxis, xs,
             sorted.map((p) => p[1]),
             slope === null ? null : xs.map((x) => slope * x)),
        element('p', saturation.result),
      ]);
    } else {
      this.intensity.show([]);
    }

    const f = this.frequency.choice(tables.frequency.map((x) => x.title), tables.shownFrequency);
    const stopping = tables.frequency[f];
    if (stopping) {
      const inFit = new Set(stopping.points.map((p) => p.frequency));
      const sorted = [...stopping.points, ...stopping.outOfFit].sort((a, b) => a.frequency - b.frequency);
      const xs = sorted.map((p) => p.frequency);
      const { slope, intercept } = stopping;
      const results = element('div');
      results.className = 'results';
      for (const line of stopping.results) results.append(element('p', line));
      const table = tableElement(stopping.table);
      fitBoxes(table, stopping.fitRows, stopping.table.titles[stopping.table.titles.length - 1] ?? '',
               (row, on) => this.onFitChoice?.(row, on));
      this.frequency.show([
        table,
        plot(width, this.decimalSign, stopping.plotTitle, words.stopping.xAxis, words.stopping.yAxis, xs,
             sorted.map((p) => (inFit.has(p.frequency) ? p.middle : null)),
             slope === undefined || intercept === undefined ? null : xs.map((x) => slope * x + intercept),
             stopping.outOfFit.length > 0 ? sorted.map((p) => (inFit.has(p.frequency) ? null : p.middle)) : null),
        results,
      ]);
    } else {
      this.frequency.show([]);
    }
    if (kept) this.focusRow(kept.kind, kept.row, kept.number);
    if (fitKept) this.root.querySelector<HTMLInputElement>(`.fit-box[data-frequency="${fitKept}"]`)?.focus();
  }

  // Focuses the check box of point `number` in the table `kind` ('points'
  // or 'curve'), or the one at `row` (the last when fewer rows are left).
  focusRow(kind: string, row: number, number?: string): void {
    const boxes = [...this.root.querySelectorAll<HTMLInputElement>(`.point-box[data-kind="${kind}"]`)];
    const box = boxes.find((b) => b.dataset.number === number) ?? boxes[Math.min(row, boxes.length - 1)];
    box?.focus();
  }
}
