// SPDX-License-Identifier: GPL-3.0-or-later
// The page's CPU in headless Chromium against a blank page, as
// bench/measure_window.sh measures the desktop against a blank window: the
// CPU time of all of Chromium's processes over 10 s, divided by the wall time,
// for the bench with its pool of 250 electrons full (slider 520, the light on
// at 500 mW/m² and 1000 THz, the work function typed as 4.14 eV, so that every
// electron stays on the cathode) in a 1920 × 1080 viewport, and for a blank
// page whose one text flips every 15 ms. Alternating rounds, medians. With
// more page folders (another build, say the one before a change), each is
// measured in every round beside the first, so one run compares them.
//   node cpu_page.mjs <page folder> [ROUNDS] [other page folder...]
import { readFileSync, readdirSync } from 'node:fs';

import puppeteer from 'puppeteer-core';

import { servePage } from '../serve.mjs';

const [pageDir, roundsArg, ...otherDirs] = process.argv.slice(2);
const rounds = Number(roundsArg ?? 3);
const dirs = [pageDir, ...otherDirs];
const servers = await Promise.all(dirs.map((d) => servePage(d)));
const urls = servers.map((s) => `http://127.0.0.1:${s.address().port}/`);
// Clock ticks per second of /proc's CPU times (USER_HZ, 100 on Linux).
const ticksPerSecond = 100;

// The CPU ticks of `pid` and every process below it.
function treeTicks(root) {
  const parents = new Map();
  const ticks = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue;
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parents.set(Number(name), Number(fields[1]));
    ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) {
      if (p === root) {
        total += t;
        break;
      }
    }
  }
  return total;
}

async function measure(prepare) {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--lang=ru-RU'],
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
  await prepare(page);
  const pid = browser.process().pid;
  const before = treeTicks(pid);
  const t0 = Date.now();
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const used = (treeTicks(pid) - before) / ticksPerSecond;
  const percent = (used / ((Date.now() - t0) / 1000)) * 100;
  await browser.close();
  return percent;
}

async function type(page, selector, value) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.type(String(value));
  await page.keyboard.press('Tab');
}

const bench = (url) => async (page) => {
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]');
  await type(page, '#slider', 520);
  await type(page, '#intensity', 500);
  await type(page, '#frequency', 1000);
  await page.click('#light-on');
  await page.click('#set-work-function');
  await page.waitForSelector('#work-function-dialog[open]');
  await page.keyboard.type('4.14');
  await page.click('#work-function-ok');
  // One emission every 6 ticks fills the 250 slots in about 25 s.
  await new Promise((resolve) => setTimeout(resolve, 30000));
};

const blank = async (page) => {
  await page.setContent(`<p id="t">0</p><script>
    let n = 0;
    setInterval(() => { document.getElementById('t').textContent = (++n % 2) ? '1' : '0'; }, 15);
  </script>`);
  await new Promise((resolve) => setTimeout(resolve, 3000));
};

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const pageCpu = dirs.map(() => []);
const blankCpu = [];
for (let r = 1; r <= rounds; ++r) {
  for (const [i, url] of urls.entries()) pageCpu[i].push(await measure(bench(url)));
  blankCpu.push(await measure(blank));
  const b = blankCpu.at(-1);
  const pages = dirs.map((d, i) => `${d} ${pageCpu[i].at(-1).toFixed(2)}% (${(pageCpu[i].at(-1) / b).toFixed(3)})`);
  console.log(`round ${r}: blank page ${b.toFixed(2)}%; ${pages.join('; ')}`);
}
const b = median(blankCpu);
console.log(`medians of ${rounds} rounds: blank page ${b.toFixed(2)}%`);
for (const [i, d] of dirs.entries()) {
  const p = median(pageCpu[i]);
  console.log(`  ${d}: ${p.toFixed(2)}%, ratio ${(p / b).toFixed(3)}`);
}
for (const s of servers) s.close();
