// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the core loaded, the page's words put in, the journal
// kept from an earlier visit read, the tab's hold on it taken, and the bench
// started (bench_page.ts), with the service worker for offline use.
import createPhotoCore from './photo_core.mjs';
import { BenchPage } from './bench_page';
import { classroomSettings } from './classroom';
import { JournalStore } from './journal_store';
import { applyTexts } from './page_texts';
import { chooseLanguage, lexiconOf } from './page_language';
import { TeacherSeal } from './teacher_seal';

// The languages whose tables the build put beside the page.
declare const PHOTO_LANGUAGES: string[];

function randomSeed(): string {
  const words = new Uint32Array(2);
  crypto.getRandomValues(words);
  return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
}

async function main(): Promise<void> {
  const core = await createPhotoCore();
  // The browser's language, or the one the address asks for.
  const language = chooseLanguage(location.search, navigator.languages, PHOTO_LANGUAGES);
  const lexicon = await lexiconOf(core, language);
  document.documentElement.lang = language;
  const texts = core.benchTexts(lexicon);
  applyTexts(texts);
  const store = await JournalStore.open();
  const lines = await store.lines();
  // A journal kept from an earlier visit goes on with the seed of the run
  // that records into it.
  const probe = new core.Journal(randomSeed(), lexicon);
  if (lines.length > 0) probe.load(lines.join('\n') + '\n');
  const page = new BenchPage(core, lexicon, store, probe.runSeed(), await classroomSettings());
  probe.delete();
  (window as unknown as { photoPage: BenchPage }).photoPage = page;

  // One tab writes the journal; another sees it and says who holds it.
  const held = await new Promise<boolean>((resolve) => {
    if (!('locks' in navigator)) {
      resolve(true);
      return;
    }
    void navigator.locks.request('photoeffect-journal', { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock === null ? undefined : new Promise<void>(() => {});
    });
  });
  page.holdJournal(held);
  await page.journalPage.load(held ? lines : await store.lines());
  // The teacher's key beside the page seals the work functions.
  const { seal, note } = await TeacherSeal.find(core, lexicon);
  if (seal) await page.sealWith(seal, note);
  else if (note) page.keyUnread(note);
  await page.restoreWorkFunction();
  await page.resize();
  page.start();
  document.body.dataset.ready = 'true';

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    void navigator.serviceWorker.register('sw.js');
}

void main();
