// SPDX-License-Identifier: GPL-3.0-or-later
// The view "Характеристика" of the page, as the desktop's journal window has
// it: the current-voltage curve of the present light drawn from what the
// meters showed where the slider has been, the recorded points ringed over
// it, and the journal's saturation currents against intensity and stopping
// voltages against frequency for that light. Every number is the core's; it
// is drawn only when it changed, and only while the view is on the screen.
import type { Bench, BenchTexts, Journal, LivePlot, LiveViews, StoppingPoint } from './photo_core.mjs';

interface Axis {
  from: number;
  to: number;
  step: number;
}

// A round step for about five intervals.
function niceStep(span: number): number {
  const raw = span / 5;
  const power = Math.pow(10, Math.floor(Math.log10(raw)));
  const norm = raw / power;
  return (norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10) * power;
}

function axisOf(values: number[], fallback: [number, number], pinZero: boolean): Axis {
  const finite = values.filter((v) => Number.isFinite(v));
  let from = finite.length ? Math.min(...finite) : fallback[0];
  let to = finite.length ? Math.max(...finite) : fallback[1];
  if (pinZero) from = Math.min(from, 0);
  if (!(to > from)) to = from + (fallback[1] - fallback[0]);
  const step = niceStep(to - from);
  return { from: Math.floor(from / step) * step, to: Math.ceil(to / step) * step, step };
}

// A small plot on a canvas in CSS pixels at the device's ratio.
class Plotter {
  readonly g: CanvasRenderingContext2D;
  readonly width: number;
  readonly height: number;
  private readonly left = 52;
  private readonly right = 12;
  private readonly top = 26;
  private readonly bottom = 38;

  constructor(
    canvas: HTMLCanvasElement,
    private readonly x: Axis,
    private readonly y: Axis,
    private readonly decimalSign: string,
  ) {
    const ratio = window.devicePixelRatio || 1;
    this.width = canvas.clientWidth || 320;
    this.height = canvas.clientHeight || 200;
    canvas.width = Math.round(this.width * ratio);
    canvas.height = Math.round(this.height * ratio);
    this.g = canvas.getContext('2d') as CanvasRenderingContext2D;
    this.g.setTransform(ratio, 0, 0, ratio, 0, 0);
  }

  px(x: number): number {
    return this.left + ((x - this.x.from) / (this.x.to - this.x.from)) * (this.width - this.left - this.right);
  }
  py(y: number): number {
    return this.height - this.bottom - ((y - this.y.from) / (this.y.to - this.y.from)) * (this.height - this.top - this.bottom);
  }

  private number(v: number): string {
    return String(Number(v.toPrecision(6))).replace('.', this.decimalSign).replace(/^-0$/, '0');
  }

  frame(title: string, xTitle: string, yTitle: string): void {
    const g = this.g;
    g.fillStyle = '#f0f0f0';
    g.fillRect(0, 0, this.width, this.height);
    g.fillStyle = '#fff';
    g.fillRect(this.left, this.top, this.width - this.left - this.right, this.height - this.top - this.bottom);
    g.font = '11px "Liberation Sans", Arial, sans-serif';
    g.textBaseline = 'middle';
    for (let v = this.x.from; v <= this.x.to + this.x.step / 2; v += this.x.step) {
      g.strokeStyle = '#d8d8d8';
      g.beginPath();
      g.moveTo(this.px(v), this.top);
      g.lineTo(this.px(v), this.height - this.bottom);
      g.stroke();
      g.fillStyle = '#000';
      g.textAlign = 'center';
      g.fillText(this.number(v), this.px(v), this.height - this.bottom + 10);
    }
    for (let v = this.y.from; v <= this.y.to + this.y.step / 2; v += this.y.step) {
      g.strokeStyle = '#d8d8d8';
      g.beginPath();
      g.moveTo(this.left, this.py(v));
      g.lineTo(this.width - this.right, this.py(v));
      g.stroke();
      g.fillStyle = '#000';
      g.textAlign = 'right';
      g.fillText(this.number(v), this.left - 4, this.py(v));
    }
    g.strokeStyle = '#000';
    g.strokeRect(this.left, this.top, this.width - this.left - this.right, this.height - this.top - this.bottom);
    g.textAlign = 'center';
    g.fillText(xTitle, (this.left + this.width - this.right) / 2, this.height - 10);
    g.font = 'bold 12px "Liberation Sans", Arial, sans-serif';
    g.fillText(title, this.width / 2, 12, this.width - 8);
    g.save();
    g.font = '11px "Liberation Sans", Arial, sans-serif';
    g.translate(12, (this.top + this.height - this.bottom) / 2);
    g.rotate(-Math.PI / 2);
    g.fillText(yTitle, 0, 0);
    g.restore();
  }

  dot(x: number, y: number, radius: number, fill: string | null, stroke: string | null): void {
    const g = this.g;
    g.beginPath();
    g.arc(this.px(x), this.py(y), radius, 0, 2 * Math.PI);
    if (fill) {
      g.fillStyle = fill;
      g.fill();
    }
    if (stroke) {
      g.lineWidth = 2;
      g.strokeStyle = stroke;
      g.stroke();
      g.lineWidth = 1;
    }
  }

  diamond(x: number, y: number, half: number): void {
    const g = this.g;
    const cx = this.px(x);
    const cy = this.py(y);
    g.beginPath();
    g.moveTo(cx, cy - half);
    g.lineTo(cx + half, cy);
    g.lineTo(cx, cy + half);
    g.lineTo(cx - half, cy);
    g.closePath();
    g.fillStyle = '#3080c0';
    g.fill();
    g.strokeStyle = '#000';
    g.stroke();
  }

  line(x0: number, y0: number, x1: number, y1: number): void {
    const g = this.g;
    g.save();
    g.beginPath();
    g.rect(this.left, this.top, this.width - this.left - this.right, this.height - this.top - this.bottom);
    g.clip();
    g.strokeStyle = '#3080c0';
    g.lineWidth = 2;
    g.beginPath();
    g.moveTo(this.px(x0), this.py(y0));
    g.lineTo(this.px(x1), this.py(y1));
    g.stroke();
    g.restore();
  }
}

export class LiveView {
  private shownRevision = -1;
  private journalChanged = true;
  private inView = false;
  private readonly curve: HTMLCanvasElement;
  private readonly saturation: HTMLCanvasElement;
  private readonly stopping: HTMLCanvasElement;
  // What was last drawn, for the tests.
  plot: LivePlot | null = null;
  views: LiveViews | null = null;

  constructor(
    readonly root: HTMLElement,
    private readonly bench: Bench,
    private readonly journal: Journal,
    private readonly texts: BenchTexts,
    private readonly decimalSign: string,
  ) {
    const title = root.querySelector('h2') as HTMLElement;
    title.textContent = texts.liveTab;
    this.curve = root.querySelector('#live-curve-plot') as HTMLCanvasElement;
    this.saturation = root.querySelector('#live-saturation-plot') as HTMLCanvasElement;
    this.stopping = root.querySelector('#live-stopping-plot') as HTMLCanvasElement;
    const note = root.querySelector('#live-note') as HTMLElement;
    note.textContent = bench.liveCurveOn() ? texts.liveLegend : texts.liveOff;
    this.curve.hidden = !bench.liveCurveOn();
    this.curve.setAttribute('role', 'img');
    for (const c of [this.saturation, this.stopping]) c.setAttribute('role', 'img');
    new IntersectionObserver((entries) => {
      this.inView = entries.some((e) => e.isIntersecting);
      if (this.inView) this.draw(true);
    }).observe(root);
    new ResizeObserver(() => this.draw(true)).observe(root);
  }

  // The journal changed: its plots and rings are drawn again.
  journalChange(): void {
    this.journalChanged = true;
    this.draw(false);
  }

  // At each tick: draws what changed, while the view is on the screen.
  tick(): void {
    this.draw(false);
  }

  private draw(always: boolean): void {
    if (!this.inView) return;
    const revision = this.bench.liveRevision();
    const curveChanged = revision !== this.shownRevision;
    if (!always && !curveChanged && !this.journalChanged) return;
    if (this.bench.liveCurveOn() && (always || curveChanged || this.journalChanged)) this.drawCurve();
    const views = this.journal.liveViews(this.bench);
    const same = JSON.stringify(views) === JSON.stringify(this.views);
    if (always || !same) this.drawViews(views);
    this.shownRevision = revision;
    this.journalChanged = false;
  }

  private drawCurve(): void {
    const plot = this.journal.livePlot(this.bench);
    this.plot = plot;
    this.curve.setAttribute('aria-label', plot.summary);
    const p = new Plotter(
      this.curve,
      { from: plot.voltsFrom, to: plot.voltsTo, step: 1 },
      { from: 0, to: plot.microampsTo, step: niceStep(plot.microampsTo) },
      this.decimalSign,
    );
    p.frame(plot.title, 'U, В', 'I, мкА');
    for (const [x, y] of plot.seen) p.dot(x, y, 2.2, '#303030', null);
    for (const [x, y] of plot.recorded) p.dot(x, y, 5.5, null, '#3080c0');
    if (plot.latest) p.diamond(plot.latest[0], plot.latest[1], 6);
  }

  private drawViews(views: LiveViews): void {
    this.views = views;
    const s = views.saturation;
    const sp = new Plotter(
      this.saturation,
      axisOf(s.points.map((q) => q[0]).concat([0]), [0, 500], true),
      axisOf(s.points.map((q) => q[1]), [0, 1], true),
      this.decimalSign,
    );
    sp.frame(s.title, 'P, мВт/м²', 'Iнас, мкА');
    if (s.slope !== null) sp.line(0, 0, 1e4, s.slope * 1e4);
    for (const [x, y] of s.points) sp.dot(x, y, 4, '#000', null);
    this.saturation.setAttribute('aria-label', s.title);

    const t = views.stopping;
    const all: StoppingPoint[] = t.points.concat(t.outOfFit);
    const tp = new Plotter(
      this.stopping,
      axisOf(all.map((q) => q.frequency), [300, 2000], false),
      axisOf(all.map((q) => q.middle), [0, 1], true),
      this.decimalSign,
    );
    tp.frame(t.title, 'ν, ТГц', 'U₀, В');
    if (t.slope !== null && t.intercept !== null) tp.line(0, t.intercept, 1e4, t.intercept + t.slope * 1e4);
    for (const q of t.points) tp.dot(q.frequency, q.middle, 4, '#000', null);
    for (const q of t.outOfFit) tp.dot(q.frequency, q.middle, 4, '#fff', '#000');
    this.stopping.setAttribute('aria-label', t.title);
  }
}
