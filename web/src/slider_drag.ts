// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging the rheostat's slider indicator along its track with a mouse, a
// pen or a finger (pointer events), as the desktop's drag with the mouse:
// the indicator is taken where it stands, and every move asks the core for
// the slider position whose indicator stands under the pointer, as far as
// the track goes. It moves nothing itself: `setPosition` sets the position
// field, so a drag acts as a typed position.

export class SliderDrag {
  private pointer: number | null = null;
  private grab = 0; // the pointer's x less the indicator's left edge at the press, picture pixels

  constructor(
    private readonly indicator: HTMLElement,
    private readonly frame: HTMLElement,
    private readonly pictureWidth: number,
    private readonly indicatorLeft: () => number,
    private readonly positionAt: (left: number) => number,
    private readonly setPosition: (position: number) => void,
  ) {
    indicator.addEventListener('pointerdown', (e) => this.press(e));
    indicator.addEventListener('pointermove', (e) => this.move(e));
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'] as const)
      indicator.addEventListener(type, (e) => this.release(e));
  }

  get dragging(): boolean {
    return this.pointer !== null;
  }

  // The pointer's x in picture pixels.
  private pictureX(e: PointerEvent): number {
    const box = this.frame.getBoundingClientRect();
    return ((e.clientX - box.left) * this.pictureWidth) / box.width;
  }

  private press(e: PointerEvent): void {
    if (this.pointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    e.preventDefault();
    this.pointer = e.pointerId;
    this.grab = this.pictureX(e) - this.indicatorLeft();
    this.indicator.setPointerCapture(e.pointerId);
  }

  private move(e: PointerEvent): void {
    if (e.pointerId !== this.pointer) return;
    e.preventDefault();
    this.setPosition(this.positionAt(Math.round(this.pictureX(e) - this.grab)));
  }

  private release(e: PointerEvent): void {
    if (e.pointerId !== this.pointer) return;
    this.pointer = null;
    if (this.indicator.hasPointerCapture(e.pointerId)) this.indicator.releasePointerCapture(e.pointerId);
  }
}
