// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests in headless Chromium share: the core loaded under
// Node.js as the page loads it, Chromium and the page's server started, named
// checks that go on after a failure, a page opened and ready, typing into a
// field, a record by Ctrl+R, and the rows of the table of every point.
// Exits 77 (skipped) only when Chromium cannot start here.
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import puppeteer from 'puppeteer-core';

import { servePage } from '../../serve.mjs';

// The core of the page in `pageDir`, under Node.js.
export async function loadCore(pageDir) {
  globalThis.__dirname = pageDir;
  globalThis.require = createRequire(import.meta.url);
  const { default: createPhotoCore } = await import(pathToFileURL(join(pageDir, 'photo_core.mjs')).href);
  return createPhotoCore();
}

// How long a wait for the page may take, in ms: an answer to a key or a
// click comes in a tick or two, but Chromium on a loaded two-core machine,
// beside other browsers and desktops, may take seconds; a page's start
// (its core compiled, its store opened) takes twice as long. Puppeteer's
// own waits default to the same.
export const kPatience = 30000;

export async function startBrowser(pageDir) {
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
      headless: true,
      timeout: 2 * kPatience,
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    });
  } catch (error) {
    console.log(`SKIPPED: Chromium could not start here (${error.message.split('\n')[0]})`);
    process.exit(77);
  }
  // Every file served, in order: [path, bytes, host].
  const served = [];
  const server = await servePage(pageDir, 0, (path, bytes, host) => served.push([path, bytes, host]));
  return { browser, server, served, url: `http://127.0.0.1:${server.address().port}/` };
}

const failures = [];

export async function check(name, body) {
  try {
    await body();
    console.log(`ok - ${name}`);
  } catch (error) {
    failures.push(name);
    console.log(`not ok - ${name}\n${error.stack}`);
  }
}

// Closes everything and exits 1 if any check failed.
export async function finish({ browser, server }) {
  await browser.close();
  server.close();
  if (failures.length > 0) {
    console.log(`${failures.length} failed: ${failures.join('; ')}`);
    process.exit(1);
  }
}

export const desktopViewport = { width: 1000, height: 900, deviceScaleFactor: 1 };

// A page of a browser whose languages are `languages` (a Russian one, as a
// classroom's, unless told), with the page at `url` open and ready.
export async function open(context, url, viewport = desktopViewport, languages = 'ru-RU,ru') {
  const page = await context.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.setViewport(viewport);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setUserAgentOverride', {
    userAgent: await context.browser().userAgent(),
    acceptLanguage: languages,
  });
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]', { timeout: 2 * kPatience });
  return page;
}

export async function type(page, selector, value) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.type(String(value));
  await page.keyboard.press('Tab');
}

// The core's settings of the bench for [intensity, frequency, slider, light on].
export function benchSettings([intensity, frequency, sliderPosition, lightOn]) {
  return { intensity, frequency, sliderPosition, lightOn };
}

export async function setBench(page, [intensity, frequency, slider, lightOn]) {
  await type(page, '#intensity', intensity);
  await type(page, '#frequency', frequency);
  await type(page, '#slider', slider);
  await page.click(lightOn ? '#light-on' : '#light-off');
}

export async function pointRows(page) {
  return page.evaluate(() => document.querySelectorAll('#journal-tables section:first-child tbody tr').length);
}

export async function waitForText(page, selector, text, timeout = kPatience) {
  await page.waitForFunction((s, t) => document.querySelector(s).textContent === t, { timeout }, selector, text);
}

// Records by Ctrl+R and waits for the desktop's status line of point `n`
// of `series` (in Russian unless `status` is given).
export async function record(page, n, series = 1, status = `Записано: точка ${n} (серия ${series})`) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyR');
  await page.keyboard.up('Control');
  await waitForText(page, '#status', status);
}

// The picture's pixels in the box of picture pixels (x, y, w, h) as shown,
// the artwork with the canvas of the rays and electrons over it, in device
// pixels: RGBA, row by row.
export function shownPicture(page, [x, y, w, h]) {
  return page.evaluate((box) => {
    const canvas = document.querySelector('#picture');
    const shown = document.createElement('canvas');
    shown.width = canvas.width;
    shown.height = canvas.height;
    const c = shown.getContext('2d');
    c.drawImage(document.querySelector('#artwork'), 0, 0, shown.width, shown.height);
    c.drawImage(canvas, 0, 0);
    const s = canvas.width / 850;
    const left = Math.floor(box[0] * s);
    const top = Math.floor(box[1] * s);
    return Array.from(c.getImageData(left, top, Math.max(1, Math.ceil((box[0] + box[2]) * s) - left),
                                     Math.max(1, Math.ceil((box[1] + box[3]) * s) - top)).data);
  }, [x, y, w, h]);
}

// The journal's lines as IndexedDB holds them now.
export async function storedLines(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open('photoeffect');
        request.onsuccess = () => {
          const get = request.result.transaction('journalLines').objectStore('journalLines').getAll();
          get.onsuccess = () => {
            request.result.close();
            resolve(get.result.map((l) => l.replace(/\n$/, '')));
          };
          get.onerror = () => reject(get.error);
        };
        request.onerror = () => reject(request.error);
      }),
  );
}
