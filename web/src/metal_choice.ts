// SPDX-License-Identifier: GPL-3.0-or-later
// The work-function dialog's list of metals to practise on, as the desktop's
// dialog has it under its first row: a list of the metals with their
// tabulated work functions and a button that takes the one chosen (Enter in
// the list, a double click or "Выбрать").
import type { BenchTexts } from './photo_core.mjs';

export class MetalChoice {
  private chosen = -1;

  constructor(
    private readonly list: HTMLSelectElement,
    button: HTMLButtonElement,
    label: HTMLElement,
    entries: string[],
    texts: BenchTexts,
    private readonly close: () => void,
  ) {
    label.textContent = texts.metalsPrompt;
    button.textContent = texts.metalsChoose;
    button.title = texts.metalsChooseTip;
    list.size = entries.length;
    list.replaceChildren(
      ...entries.map((text, i) => {
        const option = document.createElement('option');
        option.value = String(i);
        option.textContent = text;
        return option;
      }),
    );
    list.selectedIndex = -1;
    const take = () => {
      if (list.selectedIndex < 0) return;
      this.chosen = list.selectedIndex;
      this.close();
    };
    button.addEventListener('click', take);
    list.addEventListener('dblclick', take);
    list.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter') return;
      // Rather than OK taking the field's text.
      e.preventDefault();
      e.stopPropagation();
      take();
    });
  }

  // The metal taken at the dialog's last closing, or -1; once.
  take(): number {
    const chosen = this.chosen;
    this.chosen = -1;
    this.list.selectedIndex = -1;
    return chosen;
  }
}
