// SPDX-License-Identifier: GPL-3.0-or-later
// The apparatus picture in two layers: the desktop's artwork (an SVG image),
// which stays as it is, under a transparent canvas at the device's pixel
// ratio on which the core's drawing commands, the rays and the electrons,
// are replayed in picture coordinates like the desktop's image canvas and
// filled in whole device pixels, so that an erase (in the colour beneath)
// leaves no trace. The core sends only the calls that change a pixel, so a
// still bench draws nothing.
import type { Bench, CanvasOps, PictureGeometry } from './photo_core.mjs';

function cssColor(rgb: number): string {
  return '#' + rgb.toString(16).padStart(6, '0');
}

// The part of the interval `span` of x where |a·x + b| <= r.
function within(span: [number, number], a: number, b: number, r: number): [number, number] {
  if (Math.abs(a) < 1e-12) return Math.abs(b) <= r ? span : [1, 0];
  const p = (-r - b) / a;
  const q = (r - b) / a;
  return [Math.max(span[0], Math.min(p, q)), Math.min(span[1], Math.max(p, q))];
}

export class PictureView {
  private readonly context: CanvasRenderingContext2D;
  private scale = 1;
  private pen = '#000000';
  private brush = '#ffffff';
  private penWidth = 1;
  private x = 0;
  private y = 0;
  private readonly stamps = new Map<string, HTMLCanvasElement>();
  // The core's codes of the drawing operations.
  private readonly op: { [name in keyof CanvasOps]: number };

  constructor(
    private readonly canvas: HTMLCanvasElement,
    private readonly geometry: PictureGeometry,
    ops: CanvasOps,
    private readonly artwork: HTMLImageElement,
  ) {
    this.op = {
      PenColor: ops.PenColor.value,
      PenWidth: ops.PenWidth.value,
      BrushColor: ops.BrushColor.value,
      MoveTo: ops.MoveTo.value,
      LineTo: ops.LineTo.value,
      Ellipse: ops.Ellipse.value,
    };
    const context = canvas.getContext('2d');
    if (!context) throw new Error('no 2D canvas');
    this.context = context;
    artwork.style.background = cssColor(geometry.background);
  }

  // Sizes the canvas to its box at the device's pixel ratio, empty over the
  // artwork, once the artwork is shown; the caller redraws the rays.
  async resize(): Promise<void> {
    const ratio = window.devicePixelRatio || 1;
    const box = this.canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round((box.width * ratio * this.geometry.height) / this.geometry.width));
    this.canvas.width = width;
    this.canvas.height = height;
    this.scale = width / this.geometry.width;
    await this.artwork.decode().catch(() => undefined);
  }

  // Replays and clears the bench's drawing commands.
  drawCommands(bench: Bench): void {
    const commands = bench.commands();
    const c = this.context;
    c.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    const op = this.op;
    let i = 0;
    while (i < commands.length) {
      switch (commands[i]) {
        case op.PenColor:
          this.pen = cssColor(commands[i + 1]);
          i += 2;
          break;
        case op.PenWidth:
          this.penWidth = commands[i + 1];
          i += 2;
          break;
        case op.BrushColor:
          this.brush = cssColor(commands[i + 1]);
          i += 2;
          break;
        case op.MoveTo:
          this.x = commands[i + 1];
          this.y = commands[i + 2];
          i += 3;
          break;
        case op.LineTo: {
          const x = commands[i + 1];
          const y = commands[i + 2];
          this.stroke(this.x, this.y, x, y);
          this.x = x;
          this.y = y;
          i += 3;
          break;
        }
        case op.Ellipse: {
          this.disc(commands[i + 1], commands[i + 2], commands[i + 3], commands[i + 4]);
          i += 5;
          break;
        }
        default:
          throw new Error(`unknown drawing command ${commands[i]}`);
      }
    }
    bench.clearCommands();
  }

  // A straight line of the pen from pixel (x0, y0) to pixel (x1, y1), square
  // capped, through the pixels' centres, in whole device pixels: each pixel
  // whose centre lies inside the stroke is filled edge to edge and no other,
  // with no antialiasing, so that the same line drawn again in the
  // background's colour takes back every pixel it drew.
  private stroke(x0: number, y0: number, x1: number, y1: number): void {
    const s = this.scale;
    const ax = (x0 + 0.5) * s;
    const ay = (y0 + 0.5) * s;
    const bx = (x1 + 0.5) * s;
    const by = (y1 + 0.5) * s;
    const length = Math.hypot(bx - ax, by - ay);
    // The stroke's direction; a line of no length is a square of the pen.
    const ux = length > 0 ? (bx - ax) / length : 1;
    const uy = length > 0 ? (by - ay) / length : 0;
    const across = (this.penWidth * s) / 2;
    const along = length / 2 + across;
    const cx = (ax + bx) / 2;
    const cy = (ay + by) / 2;
    const reachY = Math.abs(uy) * along + Math.abs(ux) * across;
    const top = Math.max(0, Math.ceil(cy - reachY - 0.5));
    const bottom = Math.min(this.canvas.height - 1, Math.floor(cy + reachY - 0.5));
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = this.pen;
    for (let row = top; row <= bottom; ++row) {
      // The pixel centres (x, row + 0.5) inside: |(x - cx)·u + dy·uy| <= along
      // and |-(x - cx)·uy + dy·ux| <= across.
      const dy = row + 0.5 - cy;
      const span = within(within([-Infinity, Infinity], ux, dy * uy, along), -uy, dy * ux, across);
      const first = Math.ceil(cx + span[0] - 0.5);
      const last = Math.floor(cx + span[1] - 0.5);
      if (last >= first) c.fillRect(first, row, last - first + 1, 1);
    }
    c.setTransform(s, 0, 0, s, 0, 0);
  }

  // A filled ellipse in whole picture pixels, each pixel whose centre lies
  // inside, filled edge to edge in device pixels: no antialiasing, so that
  // the erasing disc covers exactly what the drawn one did. Each size and
  // colour is rasterised once and then stamped.
  private disc(left: number, top: number, right: number, bottom: number): void {
    const key = `${this.brush} ${right - left} ${bottom - top} ${this.scale}`;
    let stamp = this.stamps.get(key);
    if (!stamp) {
      stamp = this.discStamp(right - left, bottom - top);
      this.stamps.set(key, stamp);
    }
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.drawImage(stamp, Math.round(left * this.scale), Math.round(top * this.scale));
    c.setTransform(this.scale, 0, 0, this.scale, 0, 0);
  }

  private discStamp(width: number, height: number): HTMLCanvasElement {
    const s = this.scale;
    const stamp = document.createElement('canvas');
    stamp.width = Math.ceil(width * s) + 1;
    stamp.height = Math.ceil(height * s) + 1;
    const c = stamp.getContext('2d');
    if (!c) throw new Error('no 2D canvas');
    c.fillStyle = this.brush;
    const a = width / 2;
    const b = height / 2;
    for (let y = 0; y < height; ++y) {
      const dy = (y + 0.5 - b) / b;
      const half = a * Math.sqrt(Math.max(0, 1 - dy * dy));
      const x0 = Math.ceil(a - half - 0.5);
      const x1 = Math.floor(a + half - 0.5);
      if (x1 < x0) continue;
      const dx0 = Math.round(x0 * s);
      const dy0 = Math.round(y * s);
      c.fillRect(dx0, dy0, Math.round((x1 + 1) * s) - dx0, Math.round((y + 1) * s) - dy0);
    }
    return stamp;
  }
}
