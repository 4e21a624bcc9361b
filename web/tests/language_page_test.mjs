// SPDX-License-Identifier: GPL-3.0-or-later
// The page in both languages in headless Chromium: it follows the browser's
// languages (the first it has, else Russian) unless ?lang= says otherwise,
// shows the program's own translation (the build's table of
// translations/photoeffect_en.ts) in every word of the page and in its
// numbers, and keeps the journal file in its one format.
//   node language_page_test.mjs <page folder> <output folder>
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

import {
  benchSettings, check, finish, loadCore, open, record, setBench, startBrowser, waitForText,
} from './support/harness.mjs';

const [pageDir, outDir] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });
const core = await loadCore(pageDir);
const table = JSON.parse(readFileSync(join(pageDir, 'lang-en.json'), 'utf8'));
const english = core.Lexicon.fromTable(table);
const russian = new core.Lexicon();
const run = await startBrowser(pageDir);
const { browser, url } = run;

// A page opened in a browser whose languages are `languages`.
const openIn = (context, languages, query = '') => open(context, url + query, undefined, languages);

const language = (page) => page.evaluate(() => [document.documentElement.lang, document.title]);

await check('the page takes the first of the browser\'s languages it has, else Russian', async () => {
  const context = await browser.createBrowserContext();
  const words = { en: core.benchTexts(english).windowTitle, ru: core.benchTexts(russian).windowTitle };
  assert.notEqual(words.en, words.ru);
  for (const [languages, query, expected] of [
    ['en-US,en', '', 'en'],
    ['fr-FR,en-GB', '', 'en'],
    ['de-DE,fr', '', 'ru'],
    ['ru-RU', '', 'ru'],
    ['en-US', '?lang=ru', 'ru'],
    ['ru-RU', '?lang=en', 'en'],
    ['en-US', '?lang=de', 'en'],
  ]) {
    const page = await openIn(context, languages, query);
    assert.deepEqual(await language(page), [expected, words[expected]], `${languages} ${query}`);
    await page.close();
  }
  await context.close();
});

const context = await browser.createBrowserContext();
const page = await openIn(context, 'en-US,en');

await check('every word of the page is the program\'s English', async () => {
  const texts = core.benchTexts(english);
  const shown = await page.evaluate(() => ({
    text: [...document.querySelectorAll('[data-text]')].map((e) => [e.dataset.text, e.textContent]),
    label: [...document.querySelectorAll('[data-label]')].map((e) => [e.dataset.label, e.getAttribute('aria-label')]),
  }));
  for (const [key, text] of [...shown.text, ...shown.label]) assert.equal(text, texts[key], key);
  assert.equal(await page.$eval('#status', (e) => e.textContent), core.commandTexts(english).shortcutsHint);
  // No Russian letter anywhere the student reads, the journal's section included.
  const cyrillic = await page.evaluate(() => document.body.innerText.match(/[\u0400-\u04ff]+/g));
  assert.equal(cyrillic, null, `Russian words left: ${cyrillic}`);
});

await check('the numbers are written as English writes them', async () => {
  const bench = new core.Bench('1', english);
  const expected = bench.readingsFor(benchSettings([50, 300, 0, false]));
  bench.delete();
  assert.equal(await page.$eval('#voltmeter', (e) => e.textContent), expected.voltmeterText);
  assert.match(expected.voltmeterText, /^-5\.00 V$/);
  assert.equal(await page.$eval('#photon-energy', (e) => e.value), expected.photonEnergyText);
  assert.match(expected.photonEnergyText, /^1\.242$/);
  // The fields take the English decimal sign as typing (the spin edit's rule).
  await page.click('#frequency', { clickCount: 3 });
  await page.keyboard.type('6.0,');
  assert.equal(await page.$eval('#frequency', (e) => e.value), '6.0');
  await page.keyboard.press('Tab');
});

await check('the guide and a record speak English, and the journal file stays in its one format', async () => {
  await page.click('#guide-start');
  await waitForText(page, '#guide-box', core.guideStart(english).text);
  await page.click('#frequency', { clickCount: 3 });
  await page.keyboard.type('1000');
  await page.click('#light-on');
  await record(page, 1, 1, 'Recorded: point 1 (series 1)');
  const line = (await page.evaluate(() => window.photoPage.journalFile())).trim().split('\n').pop();
  // The meters' texts as the journal keeps them in every language.
  assert.match(line, /\tсвет=включено\t/);
  assert.match(line, /\tэнергия фотона=4,140\tвольтметр=-5,00 вольт\tмикроамперметр=0,000  мкА\t/);
  // And the journal's table shows them in English.
  const cyrillic = await page.evaluate(() => document.body.innerText.match(/[\u0400-\u04ff]+/g));
  assert.equal(cyrillic, null, `Russian words left: ${cyrillic}`);
  await page.screenshot({ path: join(outDir, 'page-en.png') });
});

await check('the page on a phone in English', async () => {
  const own = await browser.createBrowserContext();
  const phone = await open(own, url, { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
                           'en-US,en');
  await setBench(phone, [300, 1300, 560, true]);
  await phone.tap('#guide-start');
  await new Promise((r) => setTimeout(r, 1200));
  assert.equal(await phone.evaluate(() => document.documentElement.scrollWidth), 390);
  await phone.screenshot({ path: join(outDir, 'page-phone-en.png') });
  await own.close();
});

await page.close();
await context.close();
english.delete();
russian.delete();
await finish(run);
