// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words put into its static elements: each element names the
// core's text it shows (data-text), its accessible name (data-label), its
// tip (data-title) or its description (data-description).

export interface PageTexts {
  [key: string]: string;
}

export function applyTexts(texts: PageTexts): void {
  document.title = texts.windowTitle;
  for (const e of document.querySelectorAll<HTMLElement>('[data-text]'))
    e.textContent = texts[e.dataset.text ?? ''] ?? '';
  for (const e of document.querySelectorAll<HTMLElement>('[data-label]'))
    e.setAttribute('aria-label', texts[e.dataset.label ?? ''] ?? '');
  for (const e of document.querySelectorAll<HTMLElement>('[data-title]'))
    e.title = texts[e.dataset.title ?? ''] ?? '';
  for (const e of document.querySelectorAll<HTMLElement>('[data-description]'))
    e.setAttribute('aria-description', texts[e.dataset.description ?? ''] ?? '');
}
