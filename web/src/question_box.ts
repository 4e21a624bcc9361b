// SPDX-License-Identifier: GPL-3.0-or-later
// The page's message box: a question with a button that goes on and one
// that leaves things as they are (the default, as the desktop's), or a
// note with OK. Modal, like the desktop's; Esc is the "no".
import type { Question } from './photo_core.mjs';

export class QuestionBox {
  private readonly title: HTMLElement;
  private readonly text: HTMLElement;
  private readonly yes: HTMLButtonElement;
  private readonly no: HTMLButtonElement;
  private answer = false;

  constructor(private readonly dialog: HTMLDialogElement) {
    const part = <T extends HTMLElement>(selector: string): T => {
      const e = dialog.querySelector<T>(selector);
      if (!e) throw new Error(`the message box has no ${selector}`);
      return e;
    };
    this.title = part('.question-title');
    this.text = part('.question-text');
    this.yes = part<HTMLButtonElement>('.question-yes');
    this.no = part<HTMLButtonElement>('.question-no');
    this.yes.addEventListener('click', () => {
      this.answer = true;
      dialog.close();
    });
    this.no.addEventListener('click', () => dialog.close());
  }

  get open(): boolean {
    return this.dialog.open;
  }

  // Asks `question`; true when the student chose its "yes".
  ask(question: Question): Promise<boolean> {
    this.yes.textContent = question.yes;
    this.no.textContent = question.no;
    this.no.hidden = false;
    return this.show(question.title, question.text, this.no);
  }

  // Shows a note with its one button, `ok`.
  async tell(title: string, text: string, ok = 'OK'): Promise<void> {
    this.yes.textContent = ok;
    this.no.hidden = true;
    await this.show(title, text, this.yes);
  }

  private show(title: string, text: string, focus: HTMLButtonElement): Promise<boolean> {
    this.title.textContent = title;
    this.text.textContent = text;
    this.answer = false;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    this.dialog.showModal();
    focus.focus();
    return new Promise((resolve) => {
      this.dialog.addEventListener(
        'close',
        () => {
          before?.focus();
          resolve(this.answer);
        },
        { once: true },
      );
    });
  }
}
