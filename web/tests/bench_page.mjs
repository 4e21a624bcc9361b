// SPDX-License-Identifier: GPL-3.0-or-later
// The page's benchmark in headless Chromium: the first frame on localhost,
// and a tick (the core's step, and the step with its drawing on the canvas)
// with 0, 10 and 250 electrons in flight, as the desktop's bench_tick.
//   node bench_page.mjs <page folder>
import puppeteer from 'puppeteer-core';

import { servePage } from '../serve.mjs';

const [pageDir] = process.argv.slice(2);
const server = await servePage(pageDir);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--lang=ru-RU'],
});
const context = await browser.createBrowserContext();
const page = await context.newPage();
await page.setViewport({ width: 1000, height: 900, deviceScaleFactor: 1 });
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.waitForSelector('body[data-ready=true]');
const firstFrame = await page.evaluate(() => performance.now());
console.log(`first frame (page ready) ${firstFrame.toFixed(0)} ms after navigation`);

for (const electrons of [0, 10, 250]) {
  const [step, tick] = await page.evaluate((count) => {
    const p = window.photoPage;
    const settings = { intensity: 50, frequency: 300, sliderPosition: 520, lightOn: false };
    const time = (body) => {
      const n = 2000;
      p.bench.fillPool(count);
      p.bench.clearCommands();
      const t0 = performance.now();
      for (let i = 0; i < n; ++i) body();
      return ((performance.now() - t0) / n) * 1000;
    };
    const step = time(() => {
      p.bench.step(settings);
      p.bench.clearCommands();
    });
    const tick = time(() => {
      p.bench.step(settings);
      p.picture.drawCommands(p.bench);
    });
    return [step, tick];
  }, electrons);
  console.log(`${electrons} electrons: step ${step.toFixed(1)} µs, step and drawing ${tick.toFixed(1)} µs`);
}
await browser.close();
server.close();
