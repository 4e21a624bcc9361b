// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone upright and on its side and on a tablet, in Debian's
// headless Chromium with mobile emulation (a touch screen, the device's
// pixel ratio): nothing scrolls sideways, the picture takes the width with
// its readouts on their instruments and no band under it, the controls stand
// under it at touch size, the journal's tables scroll inside their section,
// and a finger drags the rheostat's slider as the mouse does on a desktop.
// Screenshots of each go to the output folder; the page's files together
// stay under 1 MB compressed.
//   node mobile_page_test.mjs <page folder> <output folder>
// Exits 77 (skipped) only when Chromium cannot start here.
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { check, desktopViewport, finish, loadCore, open, pointRows, setBench, startBrowser } from './support/harness.mjs';

const [pageDir, outDir] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });
const core = await loadCore(pageDir);
const geometry = core.pictureGeometry();
const run = await startBrowser(pageDir);
const { browser, url } = run;

const screens = {
  phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  'phone-landscape': { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

function box(e) {
  return e.evaluate((n) => {
    const r = n.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  });
}

// Drags the slider indicator by `dx` CSS pixels with a finger or the mouse
// and returns the position the field shows then, with the one the core
// gives for the indicator moved so.
async function drag(page, dx, finger) {
  const indicator = await page.$('#slider-indicator');
  await indicator.scrollIntoView();
  const at = await box(indicator);
  const frame = await box(await page.$('#picture-frame'));
  const x = Math.round(at.left + at.width / 2);
  const y = Math.round(at.top + at.height / 2);
  const before = Number(await page.$eval('#slider', (e) => e.value));
  if (finger) {
    await page.touchscreen.touchStart(x, y);
    for (let step = 1; step <= 4; ++step) await page.touchscreen.touchMove(x + (dx * step) / 4, y);
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + dx, y, { steps: 4 });
    await page.mouse.up();
  }
  const expected = core.sliderForIndicatorLeft(
    Math.round(core.indicatorLeft(before) + (dx * geometry.width) / frame.width));
  return { shown: Number(await page.$eval('#slider', (e) => e.value)), expected, before };
}

for (const [name, viewport] of Object.entries(screens)) {
  const context = await browser.createBrowserContext();
  const page = await open(context, url, viewport);
  await check(`${name}: the picture takes the width, the controls under it at touch size, nothing sideways`, async () => {
    const width = await page.evaluate(() => window.innerWidth);
    const picture = await box(await page.$('#picture'));
    const panel = await box(await page.$('#picture-panel'));
    assert.ok(picture.width >= width - 24, `the picture is ${picture.width} px wide of ${width}`);
    assert.ok(panel.height - picture.height <= 4, `a band of ${panel.height - picture.height} px under the picture`);
    const controls = await box(await page.$('#control-panel'));
    assert.ok(controls.top >= panel.bottom, 'the controls stand under the picture');
    // The readouts on their instruments.
    const scale = picture.width / geometry.width;
    for (const [id, instrument] of [['#voltmeter', geometry.voltmeter], ['#microammeter', geometry.ammeter]]) {
      const r = await box(await page.$(id));
      assert.ok(r.left >= picture.left + instrument.left * scale - 1 && r.right <= picture.left + instrument.right * scale + 1 &&
                r.top >= picture.top + instrument.top * scale - 1 && r.bottom <= picture.top + instrument.bottom * scale + 1,
                `${id} on its instrument`);
    }
    // Every control a finger takes, at least 44 CSS pixels each way.
    const small = await page.$$eval(
      '#bench input[type=text], #bench button, #light-switch label, #journal-buttons button, #journal select',
      (es) => es.filter((e) => e.offsetParent !== null).map((e) => [e.id || e.textContent.trim(), e.getBoundingClientRect()])
        .filter(([, r]) => r.height < 44 || r.width < 44).map(([n, r]) => `${n} ${r.width}x${r.height}`));
    assert.deepEqual(small, []);
  });

  await check(`${name}: a finger drags the slider along the rheostat`, async () => {
    const { shown, expected, before } = await drag(page, 60, true);
    assert.equal(before, 0);
    assert.ok(shown > 100, `the slider went to ${shown}`);
    assert.equal(shown, expected);
    const left = await page.$eval('#slider-indicator', (e) => parseFloat(e.style.left));
    assert.ok(Math.abs(left - (core.indicatorLeft(shown) / geometry.width) * 100) < 1e-3, 'the indicator follows');
    // The page itself did not move.
    assert.equal(await page.evaluate(() => window.scrollX), 0);
  });

  await check(`${name}: the journal's tables scroll inside their section`, async () => {
    await setBench(page, [300, 1300, 560, true]);
    for (let n = 1; n <= 3; ++n) {
      await page.tap('#record');
      await page.waitForFunction((k) => document.querySelector('#status').textContent.startsWith(`Записано: точка ${k} `), {}, n);
    }
    assert.equal(await pointRows(page), 3);
    await page.tap('#guide-start');
    await new Promise((r) => setTimeout(r, 300));
    const sideways = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.equal(sideways, 0, 'the document is no wider than the screen');
    const journal = await box(await page.$('#journal'));
    for (const scroller of await page.$$('#journal .table-scroll, #journal .plot')) {
      const r = await box(scroller);
      assert.ok(r.right <= journal.right + 0.5, 'inside the journal\'s section');
    }
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(outDir, `page-${name}.png`) });
    await page.screenshot({ path: join(outDir, `page-${name}-full.png`), fullPage: true });
  });
  await context.close();
}

await check('on a desktop the mouse drags the slider the same way', async () => {
  const context = await browser.createBrowserContext();
  const page = await open(context, url, desktopViewport);
  const { shown, expected } = await drag(page, 80, false);
  assert.ok(shown > 100, `the slider went to ${shown}`);
  assert.equal(shown, expected);
  await context.close();
});

await check('the page stays under 1 MB compressed', async () => {
  let compressed = 0;
  for (const f of readdirSync(pageDir)) compressed += gzipSync(readFileSync(join(pageDir, f)), { level: 9 }).length;
  console.log(`# the page: ${(compressed / 1024).toFixed(0)} KiB compressed`);
  assert.ok(compressed < 1024 * 1024);
});

await finish(run);
console.log(`screenshots in ${outDir}`);
