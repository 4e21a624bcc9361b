// SPDX-License-Identifier: GPL-3.0-or-later
// The report as the page prints it (and the browser saves as PDF): the
// core's report of the journal, the one `photoeffect --report` prints of the
// same journal, laid out as HTML for print with its plots as SVG and its
// pages numbered as the desktop numbers them. On screen it stays hidden.
import type { PlotWords, Report, ReportSection, TextTable } from './photo_core.mjs';
import { escapeXml, plotSvg } from './svg_plot';
import type { PlotDrawing } from './svg_plot';

const escape = escapeXml;

function tableHtml(table: TextTable): string {
  const rowTitles = table.rowTitles.length > 0;
  const head = (rowTitles ? '<th></th>' : '') + table.titles.map((t) => `<th>${escape(t)}</th>`).join('');
  const rows = table.rows
    .map((row, r) => {
      const title = rowTitles ? `<th scope="row">${escape(table.rowTitles[r] ?? '')}</th>` : '';
      return `<tr>${title}${row.map((c) => `<td>${escape(c)}</td>`).join('')}</tr>`;
    })
    .join('');
  return `<table><thead><tr>${head}</tr></thead><tbody>${rows}</tbody></table>`;
}

// The plot of a section, drawn from the core's numbers.
export function sectionPlot(section: ReportSection, words: PlotWords): PlotDrawing | null {
  const p = section.plot;
  const byX = (points: [number, number][]) => [...points].sort((a, b) => a[0] - b[0] || a[1] - b[1]);
  if (section.kind === 'curve' && p.points) {
    const w = words.curve;
    const points = byX(p.points);
    const marks = [];
    if (p.saturationVolts !== undefined) marks.push({ x: p.saturationVolts, legend: p.saturationMark ?? '' });
    if (p.stoppingVolts !== null && p.stoppingVolts !== undefined)
      marks.push({ x: p.stoppingVolts, legend: p.stoppingMark ?? '' });
    const lines = [{ points, legend: '', colour: '#808080' }];
    return { title: p.title ?? '', xAxis: w.xAxis, yAxis: w.yAxis, points, pointsLegend: w.points, lines, marks, yShows: [0] };
  }
  if (section.kind === 'saturation' && p.points) {
    const w = words.saturation;
    const points = byX(p.points);
    const end = Math.max(...points.map((q) => q[0]));
    const lines = p.slope === null || p.slope === undefined
      ? []
      : [{ points: [[0, 0], [end * 1.2, p.slope * end * 1.2]] as [number, number][], legend: w.line, colour: '#0000c0' }];
    return { title: p.title ?? '', xAxis: w.xAxis, yAxis: w.yAxis, points, pointsLegend: w.points, lines, xShows: [0], yShows: [0] };
  }
  if (section.kind === 'stopping' && p.stopping) {
    const w = words.stopping;
    const stopping = [...p.stopping].sort((a, b) => a.frequency - b.frequency);
    const points = stopping.map((q) => [q.frequency, q.middle] as [number, number]);
    const bars = stopping.map((q) => [q.frequency, q.middle - q.sigma, q.middle + q.sigma] as [number, number, number]);
    const plot: PlotDrawing = { title: p.title ?? '', xAxis: w.xAxis, yAxis: w.yAxis, points, pointsLegend: w.points, bars, yShows: [0] };
    if (p.slope !== undefined && p.slope !== null && p.intercept !== undefined) {
      const reach = [0, 4000];
      plot.lines = [{
        points: reach.map((f) => [f, (p.intercept ?? 0) + (p.slope ?? 0) * f]) as [number, number][],
        legend: w.line,
        colour: '#0000c0',
      }];
      // The threshold, where the line crosses zero, when it is near the points.
      if (p.threshold !== undefined && p.threshold >= 0 && p.threshold <= 3000) {
        plot.extra = { at: [p.threshold, 0], legend: p.thresholdMark ?? '' };
      }
    }
    return plot;
  }
  return null;
}

function sectionHtml(section: ReportSection, words: PlotWords, decimalSign: string): string {
  const plot = sectionPlot(section, words);
  return (
    `<section class="report-section"><h2>${escape(section.heading)}</h2><p>${escape(section.subject)}</p>` +
    tableHtml(section.table) +
    section.table.notes.filter((note) => note !== '').map((note) => `<p class="note">${escape(note)}</p>`).join('') +
    (plot ? `<figure>${plotSvg(plot, decimalSign)}</figure>` : '') +
    section.results.map((line) => `<p>${escape(line)}</p>`).join('') +
    '</section>'
  );
}

// The report's HTML: its title, the signature and particulars, the summary
// of the fits, the conclusion (or lines to write it on), then each section.
export function reportHtml(report: Report, words: PlotWords, decimalSign: string): string {
  const conclusion =
    report.conclusion === ''
      ? [1, 2, 3].map(() => `<p class="blank">${escape(report.blank + report.blank)}</p>`).join('')
      : report.conclusion.split('\n').map((line) => `<p>${escape(line)}</p>`).join('');
  return (
    `<header><h1>${escape(report.title)}</h1>${report.lines.map((l) => `<p>${escape(l)}</p>`).join('')}</header>` +
    `<section class="report-summary"><h2>${escape(report.resultsTitle)}</h2>` +
    report.summary.map((l) => `<p>${escape(l)}</p>`).join('') +
    `<h2>${escape(report.conclusionTitle)}</h2>${conclusion}</section>` +
    report.sections.map((s) => sectionHtml(s, words, decimalSign)).join('')
  );
}

// A CSS string's text: its quotes and backslashes escaped, and no line break.
function cssString(text: string): string {
  return `"${text.replace(/[\\"]/g, (c) => `\\${c}`).replace(/[\n\r]/g, ' ')}"`;
}

// The rule that numbers the printed pages as the template "стр. %1 из %2"
// says (%1 the page, %2 how many).
export function pageNumberCss(template: string): string {
  const parts = template.split(/(%1|%2)/).filter((p) => p !== '');
  const content = parts
    .map((p) => (p === '%1' ? 'counter(page)' : p === '%2' ? 'counter(pages)' : cssString(p)))
    .join(' ');
  return `@page { @bottom-right { content: ${content}; font: 9pt "Liberation Sans", Arial, sans-serif; } }`;
}

// Fills `root` with the report of the moment, and the page-number rule.
export function showReport(root: HTMLElement, style: HTMLStyleElement, report: Report, words: PlotWords,
                           decimalSign: string): void {
  root.innerHTML = reportHtml(report, words, decimalSign);
  style.textContent = pageNumberCss(report.pageNumber);
}
