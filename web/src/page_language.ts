// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: `?lang=ru` or `?lang=en` when the address says, else
// the first of the browser's languages that the page has, else Russian, the
// bench's own; and its lexicon, from the table the build made of the
// program's translation of that language.
import type { Lexicon, PhotoCore } from './photo_core.mjs';

// Russian, the language the bench is written in, needs no table.
export const kSourceLanguage = 'ru';

// The language of a page at `search` (location.search) in a browser that
// prefers `preferred` (navigator.languages), among `available`.
export function chooseLanguage(search: string, preferred: readonly string[], available: readonly string[]): string {
  const has = (tag: string) => available.includes(tag) || tag === kSourceLanguage;
  const asked = new URLSearchParams(search).get('lang');
  if (asked !== null && has(asked.toLowerCase())) return asked.toLowerCase();
  for (const tag of preferred) {
    const primary = tag.split('-')[0].toLowerCase();
    if (has(primary)) return primary;
  }
  return kSourceLanguage;
}

// The file of a language's table beside the page.
export function tableFile(language: string): string {
  return `lang-${language}.json`;
}

// The lexicon of `language`: the core's own for Russian, else the table's.
export async function lexiconOf(core: PhotoCore, language: string): Promise<Lexicon> {
  if (language === kSourceLanguage) return new core.Lexicon();
  const response = await fetch(tableFile(language));
  if (!response.ok) throw new Error(`${tableFile(language)}: ${response.status}`);
  return core.Lexicon.fromTable((await response.json()) as [string, string, string][]);
}
