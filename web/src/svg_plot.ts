// SPDX-License-Identifier: GPL-3.0-or-later
// A plot of the report as SVG, so that printing keeps it as vectors: a
// title, two axes with their titles and ticks, the measured points (with
// error bars where they have them), lines (fitted lines, a curve through the
// points, vertical marks) and a legend. The numbers and words come from the
// core; only the drawing is the page's.
import { tickText } from './plot_numbers';

export interface PlotLine {
  points: [number, number][];
  legend: string;
  dashed?: boolean;
  colour: string;
}

export interface PlotDrawing {
  title: string;
  xAxis: string;
  yAxis: string;
  points: [number, number][];
  pointsLegend: string;
  // Error bars: x, lower y, upper y.
  bars?: [number, number, number][];
  // Fitted lines and marks; a line's ends may lie beyond the axes (clipped).
  lines?: PlotLine[];
  // Vertical marks across the plot, at these x, each with its legend.
  marks?: { x: number; legend: string }[];
  // A single point of its own, with its legend (the threshold).
  extra?: { at: [number, number]; legend: string };
  // Values each axis must show, beside the data (0, say).
  xShows?: number[];
  yShows?: number[];
}

const kWidth = 540;
const kHeight = 315;
const kLeft = 62;
const kRight = 14;
const kTop = 30;
const kBottom = 44;
const kPointColour = '#c00000';

export function escapeXml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// Ticks at 1, 2 or 5 times a power of ten, about five across the range, and
// the range widened to the outer ticks.
export function niceTicks(low: number, high: number): { ticks: number[]; low: number; high: number } {
  if (!(high > low)) {
    const pad = Math.abs(low) > 0 ? Math.abs(low) * 0.1 : 1;
    low -= pad;
    high += pad;
  }
  const rough = (high - low) / 5;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough) ?? 10 * power;
  const first = Math.floor(low / step + 1e-9) * step;
  const last = Math.ceil(high / step - 1e-9) * step;
  const ticks: number[] = [];
  for (let i = 0; first + i * step <= last + step * 1e-9; ++i) ticks.push(Number((first + i * step).toPrecision(12)));
  return { ticks, low: first, high: last };
}

export function plotSvg(plot: PlotDrawing, decimalSign: string): string {
  const xs = [...plot.points.map((p) => p[0]), ...(plot.xShows ?? [])];
  const ys = [...plot.points.map((p) => p[1]), ...(plot.yShows ?? [])];
  for (const [x, lo, hi] of plot.bars ?? []) xs.push(x), ys.push(lo, hi);
  if (plot.extra) xs.push(plot.extra.at[0]), ys.push(plot.extra.at[1]);
  for (const mark of plot.marks ?? []) xs.push(mark.x);
  const x = niceTicks(Math.min(...xs), Math.max(...xs));
  const y = niceTicks(Math.min(...ys), Math.max(...ys));
  const px = (v: number) => kLeft + ((v - x.low) / (x.high - x.low)) * (kWidth - kLeft - kRight);
  const py = (v: number) => kHeight - kBottom - ((v - y.low) / (y.high - y.low)) * (kHeight - kTop - kBottom);
  const n = (v: number) => v.toFixed(2);
  const out: string[] = [];
  out.push(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${kWidth} ${kHeight}" class="report-plot" ` +
           `role="img" aria-label="${escapeXml(plot.title)}" font-family="Liberation Sans, Arial, sans-serif">`);
  out.push(`<text x="${kWidth / 2}" y="16" text-anchor="middle" font-size="12" font-weight="bold">${escapeXml(plot.title)}</text>`);
  const plotBox = `x="${kLeft}" y="${kTop}" width="${kWidth - kLeft - kRight}" height="${kHeight - kTop - kBottom}"`;
  out.push(`<defs><clipPath id="c"><rect ${plotBox}/></clipPath></defs>`);
  out.push(`<rect ${plotBox} fill="none" stroke="#000" stroke-width="0.8"/>`);
  for (const t of x.ticks) {
    out.push(`<line x1="${n(px(t))}" y1="${kTop}" x2="${n(px(t))}" y2="${kHeight - kBottom}" stroke="#ddd" stroke-width="0.5"/>`);
    out.push(`<text x="${n(px(t))}" y="${kHeight - kBottom + 13}" text-anchor="middle" font-size="9">${escapeXml(tickText(t, decimalSign))}</text>`);
  }
  for (const t of y.ticks) {
    out.push(`<line x1="${kLeft}" y1="${n(py(t))}" x2="${kWidth - kRight}" y2="${n(py(t))}" stroke="#ddd" stroke-width="0.5"/>`);
    out.push(`<text x="${kLeft - 4}" y="${n(py(t) + 3)}" text-anchor="end" font-size="9">${escapeXml(tickText(t, decimalSign))}</text>`);
  }
  out.push(`<text x="${(kLeft + kWidth - kRight) / 2}" y="${kHeight - 10}" text-anchor="middle" font-size="10">${escapeXml(plot.xAxis)}</text>`);
  out.push(`<text transform="translate(12 ${(kTop + kHeight - kBottom) / 2}) rotate(-90)" text-anchor="middle" font-size="10">${escapeXml(plot.yAxis)}</text>`);
  out.push('<g clip-path="url(#c)">');
  for (const line of plot.lines ?? []) {
    const d = line.points.map(([a, b], i) => `${i === 0 ? 'M' : 'L'}${n(px(a))} ${n(py(b))}`).join(' ');
    out.push(`<path d="${d}" fill="none" stroke="${line.colour}" stroke-width="1.2"${line.dashed ? ' stroke-dasharray="4 3"' : ''}/>`);
  }
  for (const mark of plot.marks ?? [])
    out.push(`<line x1="${n(px(mark.x))}" y1="${kTop}" x2="${n(px(mark.x))}" y2="${kHeight - kBottom}" stroke="#000" stroke-width="1" stroke-dasharray="4 3"/>`);
  for (const [bx, lo, hi] of plot.bars ?? [])
    out.push(`<path d="M${n(px(bx))} ${n(py(lo))} V${n(py(hi))} M${n(px(bx) - 3)} ${n(py(lo))} h6 M${n(px(bx) - 3)} ${n(py(hi))} h6" stroke="${kPointColour}" stroke-width="0.8" fill="none"/>`);
  for (const [a, b] of plot.points)
    out.push(`<circle cx="${n(px(a))}" cy="${n(py(b))}" r="2.6" fill="${kPointColour}"/>`);
  if (plot.extra)
    out.push(`<rect x="${n(px(plot.extra.at[0]) - 3)}" y="${n(py(plot.extra.at[1]) - 3)}" width="6" height="6" fill="#008000"/>`);
  out.push('</g>');
  // The legend, in the plot's upper left corner.
  const legend: [string, string][] = [[`<circle cx="6" cy="-3" r="2.6" fill="${kPointColour}"/>`, plot.pointsLegend]];
  for (const line of plot.lines ?? [])
    if (line.legend !== '')
      legend.push([`<line x1="0" y1="-3" x2="12" y2="-3" stroke="${line.colour}" stroke-width="1.2"${line.dashed ? ' stroke-dasharray="4 3"' : ''}/>`, line.legend]);
  for (const mark of plot.marks ?? [])
    legend.push(['<line x1="0" y1="-3" x2="12" y2="-3" stroke="#000" stroke-width="1" stroke-dasharray="4 3"/>', mark.legend]);
  if (plot.extra) legend.push(['<rect x="3" y="-6" width="6" height="6" fill="#008000"/>', plot.extra.legend]);
  const longest = Math.max(...legend.map(([, text]) => text.length));
  out.push(`<rect x="${kLeft + 3}" y="${kTop + 3}" width="${Math.min(kWidth - kLeft - kRight - 6, 22 + longest * 4.6)}" ` +
           `height="${legend.length * 12 + 2}" fill="#fff" fill-opacity="0.85"/>`);
  legend.forEach(([mark, text], i) => {
    out.push(`<g transform="translate(${kLeft + 6} ${kTop + 12 + i * 12})">${mark}` +
             `<text x="16" y="0" font-size="9">${escapeXml(text)}</text></g>`);
  });
  out.push('</svg>');
  return out.join('');
}
