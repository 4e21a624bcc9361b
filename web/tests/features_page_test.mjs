// SPDX-License-Identifier: GPL-3.0-or-later
// The page's features beyond the designed window, in Debian's headless
// Chromium as the desktop has them: the wavelength beside the frequency and
// in F5's sentence; the pause and the step against the electron pool; a
// metal to practise on from the dialog, named on the page and in the
// journal's file; a stopping voltage left out of the fit by its box, through
// the file and the fit, and brought back by undo; the live curve against the
// meters along a slider sweep; the teacher's settings.json that turns it
// off; screenshots at 1x and 2x.
//   node features_page_test.mjs <page folder> <output folder>
// Exits 77 (skipped) only when Chromium cannot start here.
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { servePage } from '../serve.mjs';
import { benchSettings, check, finish, loadCore, open, record, setBench, startBrowser, type, waitForText } from './support/harness.mjs';

const [pageDir, outDir] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });
const core = await loadCore(pageDir);
const russian = new core.Lexicon();
const texts = core.benchTexts(russian);
const run = await startBrowser(pageDir);
const { browser, url } = run;

async function ticks(page, n) {
  const start = await page.evaluate(() => window.photoPage.steps);
  await page.waitForFunction((s, k) => window.photoPage.steps >= s + k, {}, start, n);
}

async function chooseInDialog(page, act) {
  await page.click('#set-work-function');
  await page.waitForSelector('#work-function-dialog[open]');
  await act();
  await page.waitForFunction(() => !document.querySelector('#work-function-dialog').open);
  // Its close event comes in a task of its own, before these ticks'.
  await ticks(page, 2);
}

const context = await browser.createBrowserContext();
const page = await open(context, url);
await page.emulateTimezone('UTC');

await check('the wavelength stands under the frequency, with why the rays are coloured so, and F5 says it', async () => {
  assert.equal(await page.$eval('#wavelength', (e) => e.value), 'λ = 999 нм');
  await type(page, '#frequency', 500);
  assert.equal(await page.$eval('#wavelength', (e) => e.value), 'λ = 600 нм');
  assert.equal(await page.$eval('#frequency', (e) => e.title), texts.rayColoursNote);
  await page.focus('#slider');
  await page.keyboard.press('F5');
  await page.waitForFunction(() => document.querySelector('#live').textContent.includes('длина волны'));
  assert.match(await page.$eval('#live', (e) => e.textContent), /электронвольт, длина волны 600 нанометров, свет выключен$/);
});

await check('a pause holds the electron pool while the meters follow the slider; F6 steps it a tick', async () => {
  await chooseInDialog(page, async () => {
    await page.keyboard.type('2');
    await page.keyboard.press('Enter');
  });
  await setBench(page, [500, 500, 520, true]);
  await ticks(page, 120);
  const inFlight = () => page.evaluate(() => window.photoPage.bench.electronsInFlight());
  assert.ok((await inFlight()) > 5, 'slow electrons in flight');
  // Ctrl+Space in a field pauses.
  await page.focus('#slider');
  await page.keyboard.down('Control');
  await page.keyboard.press('Space');
  await page.keyboard.up('Control');
  assert.equal(await page.evaluate(() => window.photoPage.bench.paused()), true);
  assert.equal(await page.$eval('#paused-label', (e) => e.hidden), false);
  assert.equal(await page.$eval('#status', (e) => e.textContent), texts.pausedStatus);
  const held = await inFlight();
  await type(page, '#slider', 1040);
  await ticks(page, 20);
  assert.equal(await inFlight(), held);
  assert.equal(await page.evaluate(() => window.photoPage.bench.moves().length), 0);
  assert.equal(await page.$eval('#voltmeter', (e) => e.textContent), '5,00 вольт');
  // A record while paused takes the meters' readings.
  await record(page, 1, 1);
  // F6: one tick's moves, counted as the step is taken (the page's next
  // tick, paused, leaves no moves behind it).
  await page.evaluate(() => {
    const bench = window.photoPage.bench;
    const stepPaused = bench.stepPaused.bind(bench);
    window.stepMoves = [];
    bench.stepPaused = (settings) => {
      const readings = stepPaused(settings);
      window.stepMoves.push(bench.moves().length);
      return readings;
    };
  });
  await page.keyboard.press('F6');
  const stepMoves = await page.evaluate(() => window.stepMoves);
  assert.equal(stepMoves.length, 1);
  assert.ok(stepMoves[0] > 0, 'a step moves the electrons in flight');
  assert.match(await page.$eval('#status', (e) => e.textContent), /^Шаг: электронов в полёте \d+$/);
  // Space on a button clicks it; on the picture it goes on.
  await page.focus('#guide-start');
  await page.keyboard.press('Space');
  assert.equal(await page.evaluate(() => window.photoPage.bench.paused()), true);
  assert.notEqual(await page.$eval('#guide-box', (e) => e.textContent), '');
  await page.click('#picture');
  await page.keyboard.press('Space');
  assert.equal(await page.evaluate(() => window.photoPage.bench.paused()), false);
  assert.equal(await page.$eval('#step', (e) => e.disabled), true);
});

await check('a metal from the dialog\'s list is the cathode, named on the page and in the journal', async () => {
  const entries = await page.$$eval('#metal-list option', (os) => os.map((o) => o.textContent));
  assert.deepEqual(entries, core.metals(russian));
  assert.equal(entries[4], 'Цинк (Zn) — 4,33 эВ');
  await chooseInDialog(page, async () => {
    await page.focus('#metal-list');
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
  });
  assert.equal(await page.evaluate(() => window.photoPage.bench.workFunction()), 4.33);
  assert.equal(await page.$eval('#cathode', (e) => e.textContent), 'Катод: цинк (Zn)');
  assert.equal(await page.$eval('#cathode', (e) => e.hidden), false);
  await record(page, 2, 2);
  const file = await page.evaluate(() => window.photoPage.journalFile());
  assert.ok(file.includes('катод\tсерия=2\tметалл=цинк\n'), file);
  // A draw forgets it.
  await chooseInDialog(page, () => page.click('#work-function-draw'));
  assert.equal(await page.$eval('#cathode', (e) => e.hidden), true);
});

await check('a stopping voltage left out by its box goes out of the fit and the file, and undo brings it back', async () => {
  await chooseInDialog(page, async () => {
    await page.click('#work-function', { clickCount: 3 });
    await page.keyboard.type('2');
    await page.keyboard.press('Enter');
  });
  const probe = new core.Bench('1', russian);
  probe.setWorkFunction(2);
  let n = 2;
  for (const f of [600, 800, 1000, 1200]) {
    let p = 0;
    while (probe.readingsFor(benchSettings([50, f, p + 1, true])).photocurrent === 0) p += 1;
    for (const q of [p, p + 1]) {
      await setBench(page, [50, f, q, true]);
      await ticks(page, 2);
      await record(page, ++n, 3);
    }
  }
  probe.delete();
  const results = () => page.$$eval('#journal-tables .results p', (ps) => ps.map((p) => p.textContent));
  const before = await results();
  const box = await page.$('.fit-box[data-frequency="1200"]');
  assert.ok(box, 'a box on the row of 1200 THz');
  await box.focus();
  await page.keyboard.press('Space');
  // Shown once the store holds it.
  await page.waitForFunction(() =>
    [...document.querySelectorAll('#journal-tables .results p')].some((p) => p.textContent === 'Не в подгонке: 1200 ТГц'),
  );
  const after = await results();
  assert.ok(after.includes('Не в подгонке: 1200 ТГц'), after.join(' | '));
  assert.notDeepEqual(after[0], before[0]);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.frequency), '1200');
  const file = await page.evaluate(() => window.photoPage.journalFile());
  assert.ok(file.includes('подгонка\tсерия=3\tинтенсивность=50\tчастота=1200\tв подгонке=нет\n'), file);
  // The file read back gives the same fit.
  const again = new core.Journal('1', russian);
  assert.ok(again.load(file).ok);
  const tables = again.tables();
  assert.deepEqual(tables.frequency[tables.shownFrequency].results, after);
  again.delete();
  await page.focus('#journal');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyZ');
  await page.keyboard.up('Control');
  await waitForText(page, '#status', 'Отменено: 1200 ТГц снова в подгонке');
  assert.deepEqual(await results(), before);
});

await check('the live curve holds the meters\' readings along a slider sweep, and nothing beyond', async () => {
  // Tall enough for the bench and the view together: typing scrolls to the field.
  await page.setViewport({ width: 1000, height: 1400, deviceScaleFactor: 1 });
  // Set up with the light off, which then starts the curve anew at 280.
  await setBench(page, [100, 1000, 280, false]);
  await page.click('#light-on');
  const shown = new Map();
  const read = async () => {
    await ticks(page, 2);
    const [p, v, i] = await page.evaluate(() => [
      window.photoPage.settings().sliderPosition,
      document.querySelector('#voltmeter').textContent,
      document.querySelector('#microammeter').textContent,
    ]);
    shown.set(p, [Number(v.split(' ')[0].replace(',', '.')), Number(i.split(' ')[0].replace(',', '.'))]);
  };
  await read();
  await page.focus('#slider');
  for (let k = 0; k < 30; ++k) {
    await page.keyboard.press(k % 10 === 9 ? 'PageUp' : 'ArrowUp');
    await read();
  }
  await ticks(page, 3);
  const plot = await page.evaluate(() => window.photoPage.liveView.plot);
  assert.equal(plot.title, 'Характеристика: Серия 3, 100 мВт/м², 1000 ТГц');
  const places = [...shown.keys()].sort((a, b) => a - b);
  assert.deepEqual(plot.seen, places.map((p) => shown.get(p)));
  assert.deepEqual(plot.latest, shown.get(places[places.length - 1]));
  assert.ok(places.length === 31 && places[30] - places[0] > 30, 'steps and a jump of the slider');
  assert.equal(await page.$eval('#live-curve-plot', (e) => e.getAttribute('aria-label')), plot.summary);
  await record(page, 11, 3);
  await ticks(page, 3);
  assert.equal((await page.evaluate(() => window.photoPage.liveView.plot)).recorded.length, 1);
});

await check('screenshots at 1x and 2x', async () => {
  for (const scale of [1, 2]) {
    await page.setViewport({ width: 1000, height: 900, deviceScaleFactor: scale });
    await ticks(page, 3);
    await page.$eval('#status-row', (e) => e.scrollIntoView());
    await page.screenshot({ path: join(outDir, `features-${scale}x.png`), fullPage: true });
    await chooseInDialog(page, async () => {
      await page.screenshot({ path: join(outDir, `features-dialog-${scale}x.png`) });
      await page.click('#work-function-draw');
    });
  }
});

await check('the teacher\'s settings.json beside the page turns the live curve off', async () => {
  // The page as a teacher publishes it, in the run's output folder.
  const dir = join(outDir, 'classroom-page');
  rmSync(dir, { recursive: true, force: true });
  cpSync(pageDir, dir, { recursive: true });
  writeFileSync(join(dir, 'settings.json'), '{"liveCurve": false}\n');
  const server = await servePage(dir);
  const exam = await open(await browser.createBrowserContext(), `http://127.0.0.1:${server.address().port}/`);
  assert.equal(await exam.evaluate(() => window.photoPage.bench.liveCurveOn()), false);
  assert.equal(await exam.$eval('#live-note', (e) => e.textContent), texts.liveOff);
  assert.equal(await exam.$eval('#live-curve-plot', (e) => e.hidden), true);
  await exam.close();
  server.close();
});

await finish(run);
