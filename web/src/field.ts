// SPDX-License-Identifier: GPL-3.0-or-later
// A field of the bench as the desktop's spin edit behaves, by the core's
// spin-edit rules: its value is its text's integer (the minimum for a text
// that is none), a typed value counts as it stands, leaving the field holds
// a typed integer to the range, Up and Down step by the field's step and
// PageUp and PageDown by its page step, held to the range, and typing takes
// only what the rules take (digits, signs, the language's decimal sign); a
// paste is not filtered. A value set while the focus is elsewhere (an
// assistive tool's SetValue, which Chromium passes on as an input event) is
// held to the range at once, since no blur will come to hold it.
import type { FieldRange, PhotoCore } from './photo_core.mjs';

export class Field {
  constructor(
    readonly input: HTMLInputElement,
    private readonly core: PhotoCore,
    private readonly range: FieldRange,
    decimalSign: string,
    onChange: () => void,
  ) {
    input.setAttribute('role', 'spinbutton');
    input.setAttribute('aria-valuemin', String(range.minimum));
    input.setAttribute('aria-valuemax', String(range.maximum));
    input.addEventListener('input', () => {
      if (document.activeElement !== input) this.holdToRange();
      this.showValue();
      onChange();
    });
    input.addEventListener('blur', () => {
      if (this.holdToRange()) onChange();
    });
    input.addEventListener('beforeinput', (e) => {
      if (e.inputType === 'insertText' && e.data !== null && !core.spinAccepts(e.data, decimalSign)) e.preventDefault();
      if (e.inputType === 'insertLineBreak') e.preventDefault();
    });
    input.addEventListener('keydown', (e) => {
      const steps: { [key: string]: number } = {
        ArrowUp: range.step,
        ArrowDown: -range.step,
        PageUp: range.pageStep,
        PageDown: -range.pageStep,
      };
      const step = steps[e.key];
      if (step === undefined) return;
      e.preventDefault();
      this.write(core.spinStepped(this.input.value, step, range));
      onChange();
    });
  }

  value(): number {
    return this.core.spinValue(this.input.value, this.range);
  }

  // Writes `n`, held to the range.
  set(n: number): void {
    this.write(this.core.spinStepped(String(n), 0, this.range));
  }

  // Holds a typed integer outside the range to the nearer bound; true when
  // that changed the text.
  private holdToRange(): boolean {
    const held = this.core.spinValueOnLeaving(this.input.value, this.range);
    if (held === null) return false;
    this.write(held);
    return true;
  }

  private write(n: number): void {
    this.input.value = String(n);
    this.showValue();
  }

  private showValue(): void {
    this.input.setAttribute('aria-valuenow', String(this.value()));
  }
}
