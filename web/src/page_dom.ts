// SPDX-License-Identifier: GPL-3.0-or-later
// The page's small DOM helpers: an element by its id, a download, and a
// command's name as a button shows it.

export function byId<T extends HTMLElement>(id: string): T {
  const e = document.getElementById(id);
  if (!e) throw new Error(`the page has no #${id}`);
  return e as T;
}

// A command's name as a button shows it: without the "&" of its menu letter.
export function buttonText(command: string): string {
  return command.replace(/&(.)/g, '$1');
}

// Offers `bytes` to the browser to save as `name`.
export function download(bytes: BlobPart, type: string, name: string): void {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([bytes], { type }));
  a.download = name;
  a.click();
  // Not at once: the browser may still be reading it.
  window.setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}
