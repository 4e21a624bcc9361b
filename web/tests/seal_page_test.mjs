// SPDX-License-Identifier: GPL-3.0-or-later
// The page with a teacher's key in headless Chromium, checked by the
// desktop: keys made by `photoeffect --teacher-keys`, teacher.pub put beside
// the page, an exercise measured as a student measures it in four series
// (the work function drawn at the start, one typed in the dialog, one drawn
// through the dialog, and one drawn after a reload), the page's journal
// given to `photoeffect --check` with the secret key: each series gets the
// verdict a desktop journal of the same work gets, and a forged reading is
// caught. The page keeps no work function in plain in its store, and its
// bench gives none out.
//   node seal_page_test.mjs <page folder> <output folder> <photoeffect>
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { check, finish, loadCore, open, record, setBench, startBrowser, waitForText } from './support/harness.mjs';

const [builtPage, outDir, program] = process.argv.slice(2);
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
const keys = join(outDir, 'keys');
execFileSync(program, ['--lang', 'ru', '--teacher-keys', keys], { env });
// The page as the teacher publishes it: the build with teacher.pub beside it.
const pageDir = join(outDir, 'page');
cpSync(builtPage, pageDir, { recursive: true });
cpSync(join(keys, 'teacher.pub'), join(pageDir, 'teacher.pub'));

const core = await loadCore(pageDir);
const russian = new core.Lexicon();
const run = await startBrowser(pageDir);
const context = await run.browser.createBrowserContext();
let page = await open(context, run.url);

// Frequencies whose stopping voltage lies on the rheostat for every work
// function of the table (1.89 to 5.29 eV).
const frequencies = [1300, 1380, 1460, 1540, 1620];

// Measures a series as a student does: at each frequency the last slider
// place without current and the first with one (found by the readings the
// meters show), each recorded.
let points = 0;
async function measure(series) {
  const brackets = await page.evaluate((fs) => {
    const bench = window.photoPage.bench;
    return fs.map((f) => {
      const at = (p) => ({ intensity: 50, frequency: f, sliderPosition: p, lightOn: true });
      let p = 0;
      while (p < 1040 && bench.readingsFor(at(p + 1)).microammeterText.startsWith('0,000')) p += 1;
      return [f, p];
    });
  }, frequencies);
  for (const [f, p] of brackets) {
    assert.ok(p > 0 && p < 1040, `a stopping voltage at ${f} THz`);
    for (const position of [p, p + 1]) {
      await setBench(page, [50, f, position, true]);
      await record(page, ++points, series);
    }
  }
}

// Sets the work function in the dialog and waits for its new series (the
// dialog's close, which sets it, comes after the dialog is shut).
async function setWorkFunction(typed) {
  const series = await page.evaluate(() => window.photoPage.journal.series());
  await page.click('#set-work-function');
  await page.waitForSelector('#work-function-dialog[open]');
  if (typed === null) {
    await page.click('#work-function-draw');
  } else {
    await page.keyboard.type(typed);
    await page.keyboard.press('Enter');
  }
  await page.waitForFunction((before) => window.photoPage.journal.series() > before, {}, series);
}

// What the store holds of the bench beyond the journal's lines.
const storedBench = () =>
  page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open('photoeffect');
        request.onsuccess = () => {
          const store = request.result.transaction('bench').objectStore('bench');
          const keys = store.getAllKeys();
          keys.onsuccess = () => {
            request.result.close();
            resolve(keys.result);
          };
          keys.onerror = () => reject(keys.error);
        };
        request.onerror = () => reject(request.error);
      }),
  );

await check('with teacher.pub beside the page, the work function is sealed and kept nowhere in plain', async () => {
  const note = core.readTeacherKey(russian, 'teacher.pub', readFileSync(join(pageDir, 'teacher.pub'), 'utf8')).sealedNote;
  await waitForText(page, '#seal-note', note);
  // Nor does the bench give the value out to a script, nor its record but sealed.
  assert.ok(Number.isNaN(await page.evaluate(() => window.photoPage.bench.workFunction())), 'the bench gives out no value');
  const probe = await page.evaluate(() => {
    const bench = window.photoPage.bench;
    let seen = null;
    bench.sealFrom((plain) => (seen = new TextDecoder().decode(plain)));
    return { seen, record: bench.sealedRecord('0'.repeat(32), '1', 1) };
  });
  assert.equal(probe.seen, null, 'a second sealing function is never called');
  assert.doesNotMatch(probe.record, /bits=/, 'the record comes out sealed');
  await measure(1);
  await setWorkFunction('2,5');
  assert.equal(await page.$eval('#work-function', (e) => e.value), '', 'the typed text is forgotten');
  await measure(2);
  await setWorkFunction(null);
  await measure(3);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await measure(4);
  assert.deepEqual(await storedBench(), ['fileName'], 'no work function in the store');
  const lines = (await page.evaluate(() => window.photoPage.journalFile())).split('\n');
  const sealed = lines.filter((l) => l.startsWith('работа выхода запечатана\t'));
  assert.equal(sealed.length, 4, "one sealed line a series");
  writeFileSync(join(outDir, 'page.journal'), lines.join('\n'));
});

// The rows of `photoeffect --check`'s CSV for `journal`: series → cells.
function checked(journal) {
  const csv = join(outDir, 'check.csv');
  try {
    execFileSync(program, ['--lang', 'ru', '--check', '--key', join(keys, 'teacher.key'), '--csv', csv, journal], { env });
  } catch (error) {
    if (error.status !== 0 && error.status !== 1) throw error;
  }
  const [header, ...rows] = readFileSync(csv, 'utf8').replace(/^\ufeff/, '').split('\r\n').filter((r) => r !== '');
  const names = header.split(';');
  return rows.map((r) => Object.fromEntries(r.split(';').map((cell, i) => [names[i], cell])));
}

await check('the desktop\'s check reads the page\'s journal and gives each series its verdict', async () => {
  const rows = checked(join(outDir, 'page.journal'));
  const bySeries = Object.fromEntries(rows.map((r) => [r['серия'], r]));
  console.log(`# ${rows.map((r) => `${r['серия']}: ${r['источник A']}, ${r['итог']}`).join(' | ')}`);
  assert.equal(bySeries['1']['итог'], 'зачтено', 'drawn at the start, measured');
  assert.match(bySeries['1']['источник A'], /при запуске/);
  assert.match(bySeries['2']['итог'], /^не зачтено: .*A задана вручную/, 'typed in the dialog');
  assert.equal(bySeries['2']['A истинная, эВ'], '2,50');
  assert.equal(bySeries['3']['итог'], 'зачтено', 'drawn through the dialog, measured');
  // The reload went on in series 4, with a work function drawn at the
  // page's start (series 3's was never kept).
  assert.equal(bySeries['4']['итог'], 'зачтено', 'drawn after a reload, measured');
  assert.match(bySeries['4']['источник A'], /при запуске/);
  for (const r of rows) assert.equal(r['показания'].startsWith('все'), true, `series ${r['серия']}: ${r['показания']}`);
});

await check('a reading changed in the page\'s journal fails the check', async () => {
  const text = readFileSync(join(outDir, 'page.journal'), 'utf8');
  // The first point's microammeter made to show a current.
  const forged = text.replace(/(запись\t№=1\t[^\n]*микроамперметр=)0,000/, '$10,123');
  assert.notEqual(forged, text);
  writeFileSync(join(outDir, 'forged.journal'), forged);
  const rows = checked(join(outDir, 'forged.journal'));
  assert.match(rows.find((r) => r['серия'] === '1')['итог'], /показания не с установки/);
});

await check('a teacher.pub that does not read says so, and the page runs as without a key', async () => {
  for (const [text, expected] of [
    ['photoeffect teacher secret key, format 1\nAAAA\n', 'unreadNote'],
    ['photoeffect teacher public key, format 1\nnot base64!\n', 'damagedNote'],
  ]) {
    writeFileSync(join(pageDir, 'teacher.pub'), text);
    const other = await run.browser.createBrowserContext();
    const shown = await open(other, run.url);
    const note = core.readTeacherKey(russian, 'teacher.pub', text)[expected];
    assert.notEqual(note, '');
    await waitForText(shown, '#seal-note', note);
    assert.ok(Number.isFinite(await shown.evaluate(() => window.photoPage.bench.workFunction())));
    await other.close();
  }
});

await page.close();
await context.close();
russian.delete();
await finish(run);
