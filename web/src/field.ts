// SPDX-License-Identifier: GPL-3.0-or-later
// A field of the bench as the desktop's spin edit behaves.
import type { FieldRange } from './photo_core.mjs';

// Its value is its text read as a signed decimal integer, or the minimum
// when the text is no 32-bit integer. A typed value counts as it stands;
// leaving the field holds an integer to the range (a text that is no number
// stays). Up and Down step by 1, PageUp and PageDown by the page step, held
// to the range. Typing takes only digits, signs and the decimal separator; a
// paste is not filtered. A value set while the focus is elsewhere (an
// assistive tool's SetValue, which Chromium passes on as an input event) is
// held to the range at once, since no blur will come to hold it.
export class Field {
  constructor(
    readonly input: HTMLInputElement,
    private readonly range: FieldRange,
    onChange: () => void,
  ) {
    input.setAttribute('role', 'spinbutton');
    input.setAttribute('aria-valuemin', String(range.minimum));
    input.setAttribute('aria-valuemax', String(range.maximum));
    input.addEventListener('input', () => {
      if (document.activeElement !== input && this.integer() !== null) this.set(this.value());
      this.showValue();
      onChange();
    });
    input.addEventListener('blur', () => {
      if (this.integer() === null) return;
      const before = this.input.value;
      this.set(this.value());
      if (this.input.value !== before) onChange();
    });
    input.addEventListener('beforeinput', (e) => {
      if (e.inputType === 'insertText' && e.data !== null && !/^[0-9+\-,]*$/.test(e.data)) e.preventDefault();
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
      this.set(this.value() + step);
      onChange();
    });
  }

  // The text as a 32-bit integer, or null.
  private integer(): number | null {
    const text = this.input.value;
    if (!/^[+-]?[0-9]+$/.test(text)) return null;
    const n = Number(text);
    return n >= -2147483648 && n <= 2147483647 ? n : null;
  }

  value(): number {
    return this.integer() ?? this.range.minimum;
  }

  set(n: number): void {
    this.input.value = String(Math.max(this.range.minimum, Math.min(this.range.maximum, n)));
    this.showValue();
  }

  private showValue(): void {
    this.input.setAttribute('aria-valuenow', String(this.value()));
  }
}
