// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's pause and single step on the page, as on the desktop: the
// buttons under the bench, Space where the focus is on no control that takes
// it (the page itself, the picture), Ctrl+Space anywhere and F6 for a step.
// The bench keeps ticking while paused, so that the meters, the journal and
// F5 go on; no electron moves.
import type { Bench, BenchSettings, BenchTexts, Readings } from './photo_core.mjs';

export interface PauseHooks {
  settings(): BenchSettings;
  // A step's readings, to show on the meters, and its drawing.
  stepped(readings: Readings): void;
  status(text: string): void;
  say(text: string): void;
}

// Whether Space on `e` is the element's own (typing, clicking, choosing).
function takesSpace(e: Element | null): boolean {
  if (!e || e === document.body) return false;
  if (e instanceof HTMLCanvasElement) return false;
  return e.matches('input, textarea, select, button, a[href], [contenteditable], [role=button], [role=radio], summary');
}

export class PauseControl {
  constructor(
    private readonly bench: Bench,
    private readonly texts: BenchTexts,
    private readonly pauseButton: HTMLButtonElement,
    private readonly stepButton: HTMLButtonElement,
    private readonly pausedLabel: HTMLElement,
    private readonly hooks: PauseHooks,
  ) {
    pauseButton.textContent = `❚❚ ${texts.pauseCommand}`;
    pauseButton.title = texts.pauseTip;
    pauseButton.setAttribute('aria-keyshortcuts', 'Control+Space');
    stepButton.textContent = `▶❘ ${texts.stepCommand}`;
    stepButton.title = texts.stepTip;
    stepButton.setAttribute('aria-keyshortcuts', 'F6');
    pausedLabel.textContent = texts.pausedPanel;
    pauseButton.addEventListener('click', () => this.toggle());
    stepButton.addEventListener('click', () => this.step());
    this.show();
  }

  paused(): boolean {
    return this.bench.paused();
  }

  toggle(): void {
    this.bench.setPaused(!this.bench.paused());
    this.show();
    const said = this.paused() ? this.texts.pausedStatus : this.texts.resumedStatus;
    this.hooks.status(said);
    this.hooks.say(said);
  }

  step(): void {
    const readings = this.bench.stepPaused(this.hooks.settings());
    if (!readings) return;
    this.hooks.stepped(readings);
    const said = this.texts.steppedStatus.replace('%1', String(this.bench.electronsInFlight()));
    this.hooks.status(said);
    this.hooks.say(said);
  }

  // Takes the pause's keys; true when it did.
  keyDown(e: KeyboardEvent): boolean {
    const plain = !e.ctrlKey && !e.metaKey && !e.altKey && !e.shiftKey;
    if (e.key === 'F6' && plain) {
      e.preventDefault();
      this.step();
      return true;
    }
    if (e.code !== 'Space' || e.altKey || e.shiftKey) return false;
    if ((e.ctrlKey || e.metaKey) || (plain && !takesSpace(document.activeElement))) {
      e.preventDefault();
      this.toggle();
      return true;
    }
    return false;
  }

  private show(): void {
    const on = this.paused();
    this.pauseButton.setAttribute('aria-pressed', String(on));
    this.pauseButton.textContent = `${on ? '▶' : '❚❚'} ${this.texts.pauseCommand}`;
    this.stepButton.disabled = !on;
    this.pausedLabel.hidden = !on;
  }
}
