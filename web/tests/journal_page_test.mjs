// SPDX-License-Identifier: GPL-3.0-or-later
// The page's whole journal in Debian's headless Chromium: delete, undo, redo
// and clear (after its question) through the core's journal, each written to
// IndexedDB before it is said, with the desktop's words; and the journal
// file: the page's saved file read by the desktop's session, and a journal
// the desktop wrote opened in the page and saved again byte for byte as the
// desktop goes on with it.
//   node journal_page_test.mjs <page folder> <output folder> <desktop journal_door>
// Exits 77 (skipped) only when Chromium cannot start here.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

import {
  check, finish, kPatience, open, pointRows, record, setBench, startBrowser, storedLines, waitForText,
} from './support/harness.mjs';

const [pageDir, outDir, journalDoor] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });
const run = await startBrowser(pageDir);
const { browser, url } = run;
const context = await browser.createBrowserContext();
let page = await open(context, url);
// The work function drawn at the page's start decided whether the first
// curve below has its stopping voltage between two of its points, and with
// it which curve table 1-А shows first; at 2 eV, as the dialog would set
// it, both curves have theirs.
await page.evaluate(() => window.photoPage.bench.setWorkFunction(2));

const settings = [
  [50, 600, 300, true], [50, 600, 400, true], [50, 600, 500, true],
  [100, 800, 200, true], [100, 800, 600, true], [100, 800, 1040, true],
];
for (const [i, s] of settings.entries()) {
  await setBench(page, s);
  await record(page, i + 1);
}

const journalFile = () => page.evaluate(() => window.photoPage.journalFile());
const kinds = async () => (await journalFile()).trim().split('\n').map((l) => l.split('\t')[0]);
const numbersShown = () =>
  page.$$eval('#journal-tables section:first-child tbody tr td:nth-child(2)', (cells) => cells.map((c) => Number(c.textContent)));

// Waits for a command's status line and sentence, then checks that the
// store already held the change: the store is written before the page says it.
async function said(status, spoken) {
  await waitForText(page, '#status', status);
  assert.deepEqual(await storedLines(page), (await journalFile()).trim().split('\n'), `stored when "${status}" is shown`);
  await waitForText(page, '#live', spoken);
}

async function press(key, modifiers = []) {
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of modifiers.reverse()) await page.keyboard.up(m);
}

await check('delete, undo and redo go through the core\'s journal, as the desktop says them', async () => {
  // Ctrl+J goes to the journal, as it opens the desktop's journal window.
  await page.focus('#intensity');
  await press('KeyJ', ['Control']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'journal');
  assert.equal(await page.$eval('#delete', (b) => b.disabled), true, 'nothing selected to delete');
  // Table 1-А shows the desktop's default, the first of the groups with the
  // most points (1 to 3), until the student chooses the second (4 to 6).
  const curveRows = () =>
    page.$$eval('.point-box[data-kind=curve]', (boxes) => boxes.map((b) => Number(b.dataset.number)));
  assert.deepEqual(await curveRows(), [1, 2, 3]);
  await page.$eval('#journal-tables section:nth-child(2) select', (select) => {
    select.selectedIndex = 1;
    select.dispatchEvent(new Event('change'));
  });
  assert.deepEqual(await curveRows(), [4, 5, 6]);
  // The same point is checked wherever a table shows it.
  await page.click('.point-box[data-kind=curve][data-number="5"]');
  assert.equal(await page.$eval('.point-box[data-kind=points][data-number="5"]', (b) => b.checked), true);
  assert.equal(await page.$eval('#delete', (b) => b.disabled), false);
  await page.click('.point-box[data-kind=points][data-number="5"]');
  assert.equal(await page.$eval('.point-box[data-kind=curve][data-number="5"]', (b) => b.checked), false);
  await page.click('.point-box[data-kind=points][data-number="2"]');
  await page.click('.point-box[data-kind=points][data-number="3"]');
  await page.click('#delete');
  await said('Удалено: точки 2, 3; вернуть — Ctrl+Z', 'Удалены точки 2, 3');
  assert.deepEqual(await numbersShown(), [1, 4, 5, 6]);
  // The focus is on the row that took the first deleted row's place; Delete
  // takes the point of that row.
  assert.equal(await page.evaluate(() => document.activeElement.dataset.number), '4');
  await press('Delete');
  await said('Удалено: точка 4; вернуть — Ctrl+Z', 'Удалена точка 4');
  await press('KeyZ', ['Control']);
  await said('Отменено: точка 4 снова в журнале', 'Отменено: удаление точки 4');
  await page.click('#undo');
  await said('Отменено: точки 2, 3 снова в журнале', 'Отменено: удаление точек 2, 3');
  assert.deepEqual(await numbersShown(), [1, 2, 3, 4, 5, 6]);
  await page.click('#redo');
  await said('Возвращено: точки 2, 3 убраны из журнала', 'Повторено: удаление точек 2, 3');
  await page.focus('#redo');
  await press('KeyZ', ['Control', 'Shift']);
  await said('Возвращено: точка 4 убрана из журнала', 'Повторено: удаление точки 4');
  assert.deepEqual(await numbersShown(), [1, 5, 6]);
  assert.deepEqual((await kinds()).slice(-6), ['удаление', 'удаление', 'отмена', 'отмена', 'возврат', 'возврат']);
  // A reload reads the same journal back from the store.
  const before = await journalFile();
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  assert.equal(await journalFile(), before);
  assert.deepEqual(await numbersShown(), [1, 5, 6]);
  assert.equal(await page.$eval('#undo', (b) => b.disabled), false, 'the undo survives a reload');
});

await check('clear asks first, and undo brings every point back', async () => {
  await page.click('#clear');
  await page.waitForSelector('#question[open]');
  assert.equal(await page.$eval('#question-title', (e) => e.textContent), 'Очистить журнал');
  assert.equal(await page.$eval('#question-text', (e) => e.textContent),
               'Удалить из журнала все точки (3)? Вернуть их можно командой «Отменить» (Ctrl+Z).');
  // "Отмена" is the default, and Ctrl+R under the question records nothing.
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Отмена');
  await press('KeyR', ['Control']);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('#question').open);
  assert.equal(await pointRows(page), 3);
  await page.click('#clear');
  await page.waitForSelector('#question[open]');
  await page.click('#question .question-yes');
  await said('Журнал очищен: удалено точек — 3; вернуть их — Ctrl+Z', 'Журнал очищен, удалено точек: 3');
  assert.equal(await pointRows(page), 0);
  assert.equal(await page.$eval('#clear', (b) => b.disabled), true);
  await page.click('#undo');
  await said('Отменено: точки 1, 5, 6 снова в журнале', 'Отменено: удаление точек 1, 5, 6');
  assert.deepEqual((await kinds()).slice(-2), ['очистка', 'отмена']);
});

// The page's next download, as the browser saved it into `folder`.
async function downloaded(folder, name) {
  // (Chromium writes a download under another name and renames it when whole.)
  for (const end = Date.now() + kPatience; Date.now() < end && !existsSync(join(folder, name));)
    await new Promise((r) => setTimeout(r, 50));
  return readFileSync(join(folder, name));
}

async function openFile(path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-journal')]);
  await chooser.accept([path]);
}

// The downloads and the desktop's journals in the run's output folder,
// each emptied first, rather than in folders of /tmp left behind.
function emptyFolder(name) {
  const folder = join(outDir, name);
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  return folder;
}
const saves = emptyFolder('saves');
const browserSession = await browser.target().createCDPSession();
await browserSession.send('Browser.setDownloadBehavior', {
  behavior: 'allow', downloadPath: saves, browserContextId: context.id, eventsEnabled: true,
});

await check('the journal the page saves is the file the desktop reads and goes on with', async () => {
  await page.click('#save-journal');
  const name = await page.evaluate(() => window.photoPage.fileName);
  assert.match(name, /^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.journal$/, 'named as the desktop names a run\'s journal');
  const saved = await downloaded(saves, name);
  assert.equal(saved.toString('utf8'), await journalFile());
  await said(`Журнал сохранён: ${name}`, `Журнал сохранён в файл «${name}», точек: 3`);
  const path = join(outDir, name);
  writeFileSync(path, saved);
  // The desktop's session opens it with every line and appends its run.
  assert.equal(execFileSync(journalDoor, ['continue', path, '77']).toString().trim(), '3');
  const version = saved.toString('utf8').match(/\tпрограмма=([^\t]*)\t/)[1];
  assert.equal(readFileSync(path, 'utf8'), `${saved}продолжение\tпрограмма=${version}\tзерно=77\tсерия=2\n`);
});

await check('a file that is no journal is refused with the desktop\'s words, and the journal stays', async () => {
  const bad = join(outDir, 'bad.journal');
  writeFileSync(bad, 'not a journal\n');
  const before = await journalFile();
  await openFile(bad);
  await page.waitForSelector('#question[open]');
  await page.click('#question .question-yes');
  await page.waitForFunction(() => document.querySelector('#question').open);
  assert.match(await page.$eval('#question-text', (e) => e.textContent), /^Журнал не открыт\. «bad\.journal»: строка 1: /);
  await page.click('#question .question-yes');
  assert.equal(await journalFile(), before);
});

await check('a desktop journal opened in the page is saved again as the desktop goes on with it', async () => {
  const folder = emptyFolder('desktop-journals');
  const desktop = execFileSync(journalDoor, ['write', folder, '4242']).toString().trim();
  const seed = await page.evaluate(() => window.photoPage.bench.seed());
  await openFile(desktop);
  // The page's journal has points: it asks before the file takes its place.
  await page.waitForSelector('#question[open]');
  assert.match(await page.$eval('#question-text', (e) => e.textContent), new RegExp(`«${basename(desktop)}».*точек: 3`));
  await page.click('#question .question-yes');
  await said(`Открыт журнал: ${basename(desktop)}`, `Открыт журнал «${basename(desktop)}», точек: 3`);
  assert.deepEqual(await numbersShown(), [1, 3, 4]);
  // What the desktop writes when it goes on with the same file in a run with
  // the page's seed.
  const continued = join(folder, 'continued.journal');
  copyFileSync(desktop, continued);
  execFileSync(journalDoor, ['continue', continued, seed]);
  const expected = readFileSync(continued);
  await page.click('#save-journal');
  assert.ok((await downloaded(saves, basename(desktop))).equals(expected), 'saved again byte for byte');
  // A reload goes on with the same run.
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  assert.equal(await page.evaluate(() => window.photoPage.bench.seed()), seed);
  assert.ok(Buffer.from(await journalFile()).equals(expected));
  await record(page, 5, 3);
  console.log(`# downloads: ${readdirSync(saves).join(', ')}`);
});

await browserSession.detach();
await finish(run);
