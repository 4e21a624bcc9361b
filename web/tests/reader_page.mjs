// SPDX-License-Identifier: GPL-3.0-or-later
// The page's light switch and fields driven as an assistive tool drives them
// in Chromium, through AT-SPI (tests/a11y/atspi_client.py): the radio's
// "check" action, the focus given and Space, the arrow key, a click at the
// place AT-SPI gives, and a script that sets the radio checked; the fields
// through their value. After each, the microammeter, the ray on the canvas,
// the radio's state and the "свет" field of a point recorded with the
// "Записать" button's action agree.
//   node reader_page.mjs <page folder> <atspi_client.py>
// Runs inside tests/a11y/run_with_orca.sh's private desktop (reader_page.sh),
// where Orca has turned the desktop's accessibility on, in a Chromium window
// on its X display.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

import puppeteer from 'puppeteer-core';

import { servePage } from '../serve.mjs';
import { kPatience, shownPicture } from './support/harness.mjs';

const [pageDir, clientPath] = process.argv.slice(2);
const kLit = '1,570  мкА'; // W = 2 eV, 1000 THz, 50 mW/m², slider 1040
const kDark = '0,000  мкА';

const server = await servePage(pageDir);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: false,
  defaultViewport: null,
  timeout: 2 * kPatience,
  args: ['--no-sandbox', '--disable-gpu', '--force-renderer-accessibility', '--window-size=1100,1000', '--lang=ru-RU'],
});
let failed = false;
try {
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  // In Russian, whatever language the desktop gives the browser.
  await page.goto(`http://127.0.0.1:${server.address().port}/?lang=ru`);
  await page.waitForSelector('body[data-ready=true]', { timeout: 2 * kPatience });
  await page.bringToFront();

  const reader = (...args) =>
    execFileSync('/usr/bin/python3', [clientPath, '--app', 'Chromium', ...args], { encoding: 'utf8' }).trim();
  const xdotool = (...args) => execFileSync('xdotool', args);
  const until = async (what, probe) => {
    for (const end = Date.now() + kPatience; Date.now() < end;) {
      if (await probe()) return;
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error(`${what} did not come`);
  };
  const microammeter = () => page.$eval('#microammeter', (e) => e.textContent);
  // The picture's pixel at the first ray's origin, (290, 12) of the picture,
  // as shown.
  const rayPixel = async () => (await shownPicture(page, [290, 12, 0, 0])).slice(0, 3);
  // How far a pixel is from the picture's own there: a ray's colour is far,
  // what an erase may leave at its antialiased edge is near.
  const distance = (a, b) => a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0);
  const records = () =>
    page.evaluate(() =>
      window.photoPage.journal
        .fileText()
        .split('\n')
        .filter((l) => l.startsWith('запись\t'))
        .map((l) => Object.fromEntries(l.split('\t').slice(1).map((f) => [f.slice(0, f.indexOf('=')), f.slice(f.indexOf('=') + 1)]))),
    );
  const record = async () => {
    const before = (await records()).length;
    reader('do', 'push button', 'Записать', 'press');
    await until('a record', async () => (await records()).length > before);
    return (await records()).at(-1);
  };
  const checked = (name) => /\{[^}]*checked/.test(reader('describe', 'radio button', name));

  // The bench of the exercise, W = 2 eV set as the dialog would; the fields by
  // a reader's value.
  await page.evaluate(() => window.photoPage.bench.setWorkFunction(2));
  reader('set-value', 'spin button', 'Частота', '1000');
  reader('set-value', 'spin button', 'Позиция движка', '1040');
  await until('the dark reading', async () => (await microammeter()) === kDark);
  const dark = await rayPixel();

  const centreOf = (name) => {
    const [, x, y, w, h] = reader('describe', 'radio button', name).match(/@(-?\d+),(-?\d+) (\d+)x(\d+)/).map(Number);
    return [x + Math.floor(w / 2), y + Math.floor(h / 2)];
  };
  const ways = {
    "the radio's check action": (name) => reader('do', 'radio button', name, 'check'),
    'the focus and Space': (name) => {
      reader('focus', 'radio button', name);
      xdotool('key', 'space');
    },
    // Through the browser's own key input: Orca, which keeps the desktop's
    // accessibility on, takes the X server's arrow keys in a web page for its
    // own reading.
    'the arrow key': async (name) => {
      reader('focus', 'radio button', name === 'включено' ? 'выключено' : 'включено');
      await page.keyboard.press(name === 'включено' ? 'ArrowUp' : 'ArrowDown');
    },
    'a click where AT-SPI says the radio is': (name) => {
      const [x, y] = centreOf(name);
      xdotool('mousemove', String(x), String(y), 'click', '1');
    },
    'a script that checks the radio': (name) =>
      page.evaluate((id) => {
        document.getElementById(id).checked = true;
      }, name === 'включено' ? 'light-on' : 'light-off'),
  };
  for (const [way, act] of Object.entries(ways)) {
    for (const [name, on, current] of [['включено', true, kLit], ['выключено', false, kDark]]) {
      const what = `${way} on ${name}`;
      try {
        await act(name);
        await until(`${current} after ${what}`, async () => (await microammeter()) === current);
        await until(`the ray after ${what}`, async () => distance(await rayPixel(), dark) > 100 === on);
        // Chromium hands its accessible states on in a task of their own.
        await until(`${what}: включено's state ${on} and выключено's ${!on}`,
                    async () => checked('включено') === on && checked('выключено') === !on);
        const last = await record();
        assert.equal(last['свет'], name, `${what}: the record`);
        console.log(`ok - ${what}: ${current}, recorded свет=${last['свет']}`);
      } catch (error) {
        failed = true;
        console.log(`not ok - ${what}\n${error.stack}`);
      }
    }
  }

  // A value a reader sets is held to the range at once and shown in the readings.
  try {
    reader('do', 'radio button', 'включено', 'check');
    reader('set-value', 'spin button', 'Интенсивность', '5000');
    await until('the intensity held to 500', async () => (await page.$eval('#intensity', (e) => e.value)) === '500');
    await until('the reading at 500', async () => ![kLit, kDark].includes(await microammeter()));
    const last = await record();
    assert.equal(last['интенсивность'], '500');
    assert.equal(last['микроамперметр'], await microammeter());
    console.log(`ok - intensity 5000 set as a value: held to 500, ${last['микроамперметр']} recorded`);
  } catch (error) {
    failed = true;
    console.log(`not ok - a value set by a reader\n${error.stack}`);
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
