// SPDX-License-Identifier: GPL-3.0-or-later
// The page end to end in Debian's headless Chromium, driven by puppeteer-core:
// its readings against the core's for the same inputs, the work-function
// dialog's keys and its modality, the rays erased without trace at 1x and 2x,
// the exercise (work function 2 through the dialog, five frequencies,
// boundary pairs recorded, h and A as the core writes them), a reload in the
// middle that keeps every point, the desktop's status lines, times and
// journal header, the page opened offline after one visit, a second tab, the
// CSV round trip, the manifest, and screenshots at 1x and 2x.
//   node page_test.mjs <page folder> <output folder> [desktop parity_tables]
// Exits 77 (skipped) only when Chromium cannot start here.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import {
  benchSettings, check, finish, kPatience, loadCore, open, pointRows, record, setBench, shownPicture, startBrowser,
  type, waitForText,
} from './support/harness.mjs';

const [pageDir, outDir, desktopTables] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });
const core = await loadCore(pageDir);
const russian = new core.Lexicon();
const texts = core.benchTexts(russian);
const run = await startBrowser(pageDir);
const { browser, url } = run;

// The project's version, as its build file gives it to both doors.
const projectVersion = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../CMakeLists.txt'), 'utf8')
  .match(/project\(photoeffect VERSION ([0-9.]+)/)[1];

// The readouts once a tick has run with the settings.
async function readouts(page) {
  const start = await page.evaluate(() => window.photoPage.steps);
  await page.waitForFunction((s) => window.photoPage.steps > s + 1, {}, start);
  return page.evaluate(() => ({
    voltmeter: document.querySelector('#voltmeter').textContent,
    microammeter: document.querySelector('#microammeter').textContent,
    photonEnergy: document.querySelector('#photon-energy').value,
  }));
}

const context = await browser.createBrowserContext();
let page = await open(context, url);
await page.emulateTimezone('UTC');

await check('the page shows the desktop texts and its first status line', async () => {
  assert.equal(await page.title(), texts.windowTitle);
  const caption = await page.$eval('label[for=intensity]', (e) => e.textContent);
  assert.equal(caption, texts.intensityCaption);
  const light = await page.$eval('#light-switch legend', (e) => e.textContent);
  assert.equal(light, texts.lightCaption);
  assert.equal(await page.$eval('#status', (e) => e.textContent), 'Ctrl+R — записать показания, Ctrl+J — журнал');
});

await check('the start button is named by its caption alone', async () => {
  const button = await page.$('#guide-start');
  const node = await page.accessibility.snapshot({ root: button });
  assert.equal(node.name, texts.guideStart);
});

await check('Tab goes through the controls in the desktop window\'s order', async () => {
  await page.focus('#guide-start');
  const order = ['guide-start'];
  // The guide's next button is disabled before the guide starts.
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ['guide-start', 'slider', 'light-off', 'intensity', 'frequency', 'set-work-function']);
});

await check('a table of translations gives the core\'s texts in its language', async () => {
  const english = core.Lexicon.fromTable([
    ['texts::Numbers', ',', '.'],
    ['texts::Meters', ' вольт', ' V'],
    ['texts::Bench', 'Частота', 'Frequency'],
  ]);
  const bench = new core.Bench('1', english);
  english.delete(); // the bench keeps its own copy
  assert.equal(bench.readingsFor(benchSettings([50, 300, 0, false])).voltmeterText, '-5.00 V');
  const other = new core.Bench('1', russian);
  assert.equal(other.readingsFor(benchSettings([50, 300, 0, false])).voltmeterText, '-5,00 вольт');
  bench.delete();
  other.delete();
  const words = core.Lexicon.fromTable([['texts::Bench', 'Частота', 'Frequency']]);
  assert.equal(core.benchTexts(words).frequencyCaption, 'Frequency');
  assert.equal(core.benchTexts(words).intensityCaption, texts.intensityCaption);
  assert.equal(words.decimalSign(), ',');
  words.delete();
});

await check('the fields take typed values as the desktop\'s spin edits do', async () => {
  const value = () => page.evaluate(() => window.photoPage.settings());
  // Typed beyond the range: counts as it stands until the focus leaves.
  await page.click('#frequency', { clickCount: 3 });
  await page.keyboard.type('2500');
  assert.equal((await value()).frequency, 2500);
  await page.keyboard.press('Tab');
  assert.equal(await page.$eval('#frequency', (e) => e.value), '2000');
  // Letters are refused; a text that is no number reads as the minimum and stays.
  await page.click('#intensity', { clickCount: 3 });
  await page.keyboard.type('7x');
  assert.equal(await page.$eval('#intensity', (e) => e.value), '7');
  await page.keyboard.press('Backspace');
  assert.equal((await value()).intensity, 50);
  await page.keyboard.type('-');
  await page.keyboard.press('Tab');
  assert.equal(await page.$eval('#intensity', (e) => e.value), '-');
  // PageUp steps by the page step from the value, held to the range.
  await page.focus('#slider');
  await page.keyboard.press('PageUp');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#slider', (e) => e.value), '11');
  await page.keyboard.press('PageDown');
  await page.keyboard.press('PageDown');
  assert.equal(await page.$eval('#slider', (e) => e.value), '0');
  await setBench(page, [50, 300, 0, false]);
});

await check('F5 says the readings in the polite live region', async () => {
  await page.keyboard.press('F5');
  const bench = new core.Bench('1', russian);
  bench.setWorkFunction(await page.evaluate(() => window.photoPage.bench.workFunction()));
  const expected = bench.sentence(benchSettings([50, 300, 0, false]));
  await waitForText(page, '#live', expected);
  assert.equal(await page.$eval('#live', (e) => e.getAttribute('aria-live')), 'polite');
  bench.delete();
});

await check('the page reads what the core reads for the same inputs', async () => {
  const workFunction = await page.evaluate(() => window.photoPage.bench.workFunction());
  const bench = new core.Bench('1', russian);
  bench.setWorkFunction(workFunction);
  for (const settings of [
    [50, 300, 0, false],
    [300, 1300, 560, true],
    [500, 2000, 1040, true],
    [120, 777, 333, true],
    [450, 1500, 519, true],
  ]) {
    await setBench(page, settings);
    const shown = await readouts(page);
    const expected = bench.readingsFor(benchSettings(settings));
    assert.deepEqual(shown, {
      voltmeter: expected.voltmeterText,
      microammeter: expected.microammeterText,
      photonEnergy: expected.photonEnergyText,
    }, `settings ${settings}`);
  }
  bench.delete();
});

await check('the dialog takes Enter as OK, leaves Esc alone and keeps every other key from the bench', async () => {
  await page.evaluate(() => (window.notReloaded = true));
  await page.click('#set-work-function');
  await page.waitForSelector('#work-function-dialog[open]');
  await page.keyboard.type('4.25');
  // No button answers Esc, not even a second time.
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#work-function-dialog', (d) => d.open), true);
  // Ctrl+R records nothing and F5 says nothing, and neither reloads the page.
  const rows = await pointRows(page);
  await page.$eval('#live', (e) => (e.textContent = ''));
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyR');
  await page.keyboard.up('Control');
  await page.keyboard.press('F5');
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await page.evaluate(() => window.notReloaded), true);
  assert.equal(await pointRows(page), rows);
  assert.equal(await page.$eval('#live', (e) => e.textContent), '');
  assert.equal(await page.$eval('#work-function-dialog', (d) => d.open), true);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('#work-function-dialog').open);
  await page.waitForFunction(() => window.photoPage.bench.workFunction() === 4.25);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'set-work-function');
});

// The pixels of the rays' field (picture x 220..330, y 0..64) as shown.
const rayField = (shot) => shownPicture(shot, [220, 0, 110, 64]);

function differing(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n += 1;
  }
  return n;
}

await check('the rays are erased without trace at 1x and 2x', async () => {
  const own = await browser.createBrowserContext();
  for (const scale of [1, 2]) {
    const shot = await open(own, url, { width: 1000, height: 900, deviceScaleFactor: scale });
    const dark = await rayField(shot);
    await shot.click('#light-on');
    const oneRay = await rayField(shot);
    await type(shot, '#intensity', 300);
    const threeRays = await rayField(shot);
    assert.ok(differing(threeRays, oneRay) > 100 * scale, 'the three rays are drawn');
    await type(shot, '#intensity', 50);
    assert.equal(differing(await rayField(shot), oneRay), 0, `from three rays back to one at ${scale}x`);
    await shot.click('#light-off');
    assert.equal(differing(await rayField(shot), dark), 0, `the light off at ${scale}x`);
    await shot.close();
  }
  await own.close();
});

// The exercise: work function 2, five frequencies, at each the last slider
// position with no current and the first with some.
const frequencies = [600, 800, 1000, 1200, 1400];
const probe = new core.Bench('1', russian);
probe.setWorkFunction(2);
const pairs = frequencies.map((f) => {
  let p = 0;
  while (probe.readingsFor(benchSettings([50, f, p + 1, true])).photocurrent === 0) p += 1;
  return [[50, f, p, true], [50, f, p + 1, true]];
}).flat();
probe.delete();

await check('the exercise, with a reload in the middle, keeps every point', async () => {
  await page.click('#set-work-function');
  await page.waitForSelector('#work-function-dialog[open]');
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('#work-function-dialog').open);
  await page.waitForFunction(() => window.photoPage.bench.workFunction() === 2);
  let n = 0;
  for (const settings of pairs) {
    if (n === 4) {
      await page.reload();
      await page.waitForSelector('body[data-ready=true]');
      assert.equal(await pointRows(page), 4, 'the points after the reload');
      assert.equal(await page.evaluate(() => window.photoPage.bench.workFunction()), 2);
    }
    await setBench(page, settings);
    await readouts(page);
    await record(page, ++n);
    await waitForText(page, '#live', `Записано: точка ${n}`);
  }
  assert.equal(await pointRows(page), pairs.length);

  const journal = new core.Journal('1', russian);
  const bench = new core.Bench('1', russian);
  bench.setWorkFunction(2);
  journal.startSeries();
  for (const settings of pairs) journal.record('2026-12-22T10:00:00+03:00', benchSettings(settings), bench);
  const tables = journal.tables();
  const expected = tables.frequency[tables.shownFrequency].results;
  const shown = await page.$$eval('#journal-tables .results p', (ps) => ps.map((p) => p.textContent));
  assert.deepEqual(shown, expected);
  assert.ok(expected.length >= 2, 'h and A are shown');
  console.log(`# ${expected.join(' | ')}`);
  journal.delete();
  bench.delete();
});

await check('the journal names the version of the build and the time as the desktop writes it', async () => {
  const lines = (await page.evaluate(() => window.photoPage.journalFile())).split('\n');
  assert.equal(core.programVersion(), projectVersion);
  assert.match(lines[0], new RegExp(`\tпрограмма=${projectVersion.replace(/\./g, '\\.')}\t`));
  const times = lines.filter((l) => l.startsWith('запись\t')).map((l) => l.match(/\tвремя=([^\t]*)\t/)[1]);
  assert.equal(times.length, pairs.length);
  for (const t of times) assert.match(t, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/);
  // Elsewhere, its offset.
  await page.emulateTimezone('Asia/Yekaterinburg');
  await record(page, pairs.length + 1);
  const last = (await page.evaluate(() => window.photoPage.journalFile())).trim().split('\n').pop();
  assert.match(last, /\tвремя=\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+05:00\t/);
  await page.emulateTimezone('UTC');
});

await check('the CSV goes from the page to the desktop\'s core and back', async () => {
  const file = Buffer.from(await page.evaluate(() => window.photoPage.csvFile()), 'base64');
  assert.deepEqual([...file.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'the byte-order mark of the desktop\'s CSV');
  const rows = file.toString('utf8').split('\r\n').filter((r) => r !== '');
  assert.match(rows[1], /;\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ;/, 'the time field as the desktop writes it');
  const journal = new core.Journal('1', russian);
  const read = journal.importCsv(new Uint8Array(file));
  assert.ok(read.ok, read.error);
  assert.equal(read.count, pairs.length + 1);
  assert.ok(Buffer.from(journal.csvBytes()).equals(file));
  if (desktopTables) {
    // The desktop's build of the core reads the page's CSV and writes the same bytes.
    const path = join(outDir, 'page.csv');
    writeFileSync(path, file);
    assert.ok(execFileSync(desktopTables, ['--csv-round-trip', path]).equals(file));
  } else {
    console.log('# no desktop build given: the CSV is checked against the page\'s core only');
  }
  const back = Buffer.from(journal.csvBytes()).toString('base64');
  assert.equal(await page.evaluate((b) => window.photoPage.importCsv(Uint8Array.from(atob(b), (c) => c.charCodeAt(0))), back), true);
  assert.equal(await pointRows(page), pairs.length + 1);
  journal.delete();
});

await check('a second tab sees the journal and says another tab holds it', async () => {
  const second = await open(context, url);
  assert.equal(await pointRows(second), pairs.length + 1);
  for (const id of ['record', 'undo', 'redo', 'delete', 'clear', 'open-journal', 'import-csv'])
    assert.equal(await second.$eval(`#${id}`, (b) => b.disabled), true, id);
  assert.notEqual(await second.$eval('#status', (s) => s.textContent), '');
  // A point recorded in the first tab appears in the second. The import
  // began a new series, as the desktop's does.
  await page.bringToFront();
  await record(page, pairs.length + 2, 2);
  await second.waitForFunction(
    (n) => document.querySelectorAll('#journal-tables section:first-child tbody tr').length === n,
    {}, pairs.length + 2);
  await second.close();
});

await check('the page is installable: its manifest and icon are accepted', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // The test's own browser context is an incognito one, where nothing installs.
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
  await cdp.detach();
});

await check('the first visit fetches each file once', async () => {
  // On an origin of its own (localhost rather than 127.0.0.1), so that what
  // the other pages' service worker fetches meanwhile (its update check after
  // a navigation) is not counted.
  const fresh = await browser.createBrowserContext();
  const origin = new URL(url);
  origin.hostname = 'localhost';
  const first = await open(fresh, origin.href);
  await first.evaluate(() => navigator.serviceWorker.ready);
  const visit = run.served.filter(([, , host]) => host === origin.host);
  const list = readFileSync(join(pageDir, 'files.js'), 'utf8').match(/PHOTO_FILES = (.*);/)[1];
  const files = JSON.parse(list).map((f) => (f === './' ? '/' : `/${f}`));
  const count = new Map();
  for (const [path] of visit) count.set(path, (count.get(path) ?? 0) + 1);
  for (const f of files) assert.equal(count.get(f), 1, `${f} fetched ${count.get(f) ?? 0} times`);
  for (const [path, n] of count) assert.equal(n, 1, `${path} fetched ${n} times`);
  const bytes = visit.reduce((sum, [, b]) => sum + b, 0);
  console.log(`# the first visit: ${visit.length} files, ${(bytes / 1024).toFixed(0)} KiB`);
  await fresh.close();
});

await check('the page opens offline after one visit', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]', { timeout: 2 * kPatience });
  assert.equal(await pointRows(page), pairs.length + 2);
  await page.setOfflineMode(false);
});

await page.close();
await check('screenshots at 1x and 2x', async () => {
  for (const scale of [1, 2]) {
    const shot = await open(context, url, { width: 1000, height: 900, deviceScaleFactor: scale });
    await setBench(shot, [300, 1300, 560, true]);
    await shot.click('#guide-start');
    await new Promise((r) => setTimeout(r, 1200));
    await shot.screenshot({ path: join(outDir, `page-${scale}x.png`) });
    await shot.screenshot({ path: join(outDir, `page-${scale}x-full.png`), fullPage: true });
    await shot.close();
  }
});

await finish(run);
console.log(`screenshots in ${outDir}`);
