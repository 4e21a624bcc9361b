// SPDX-License-Identifier: GPL-3.0-or-later
// The page's printed report in headless Chromium against the desktop's: a
// journal of an exercise (the stopping voltage at five frequencies, the
// saturation at three intensities, a current-voltage curve, a signature) opened in the page and
// printed to PDF (page.pdf), and the same file given to `photoeffect
// --report`; both PDFs read back by pdftotext hold the report's headings,
// lines, table cells, notes and results in the report's order, and the
// page's has its plots' titles and numbered pages. Then the same in English.
//   node report_page_test.mjs <page folder> <output folder> <photoeffect>
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { benchSettings, check, finish, loadCore, open, startBrowser } from './support/harness.mjs';

const [pageDir, outDir, program] = process.argv.slice(2);
mkdirSync(outDir, { recursive: true });
const core = await loadCore(pageDir);
const russian = new core.Lexicon();

// The exercise's journal, made with the core: W = 2 eV.
const journal = new core.Journal('20261222', russian);
const bench = new core.Bench('20261222', russian);
bench.setWorkFunction(2);
journal.startSeries();
const time = '2026-12-22T10:15:03+03:00';
for (const f of [600, 800, 1000, 1200, 1400]) {
  let p = 0;
  while (bench.readingsFor(benchSettings([50, f, p + 1, true])).photocurrent === 0) p += 1;
  for (const position of [p, p + 1, 1040]) journal.record(time, benchSettings([50, f, position, true]), bench);
}
for (const intensity of [150, 300]) journal.record(time, benchSettings([intensity, 1000, 1040, true]), bench);
// A whole current-voltage curve, which the report prints as a table 1-А.
for (let position = 0; position <= 1040; position += 40)
  journal.record(time, benchSettings([100, 1000, position, true]), bench);
journal.sign('student', 'Иванова А. <b>Б.</b>');
journal.sign('group', 'ФФ-101');
journal.sign('conclusion', 'h близка к табличной.\nA = 2 эВ.');
const file = journal.fileText();
const journalPath = join(outDir, 'exercise.journal');
writeFileSync(journalPath, file);

// A PDF's text in the order the PDF draws it (so that a table's header
// cells wrapped on two lines stay whole), with its runs of blanks (and the
// desktop's word joiners) as one space.
function pdfText(path) {
  return execFileSync('pdftotext', ['-raw', '-enc', 'UTF-8', path, '-'], { encoding: 'utf8' })
    .replace(/\u2060/g, '')
    .replace(/\s+/g, ' ');
}

const flat = (text) => text.replace(/\s+/g, ' ').trim();
// The report's words in its order.
function reportItems(report) {
  const items = [report.title, ...report.lines, report.resultsTitle, ...report.summary, report.conclusionTitle,
                 ...report.conclusion.split('\n')];
  for (const s of report.sections) {
    items.push(s.heading, s.subject, ...s.table.titles);
    s.table.rows.forEach((row, r) => items.push(...(s.table.rowTitles[r] ? [s.table.rowTitles[r]] : []), ...row));
    items.push(...s.table.notes.filter((n) => n !== ''), ...s.results);
  }
  return items.map(flat).filter((i) => i !== '');
}

// The items of `items` that `text` does not hold in their order.
function missing(text, items) {
  const lost = [];
  let at = 0;
  for (const item of items) {
    const found = text.indexOf(item, at);
    if (found < 0) lost.push(item);
    else at = found + item.length;
  }
  return lost;
}

const run = await startBrowser(pageDir);
const { browser, url } = run;

async function pagePdf(languages, query, name) {
  const context = await browser.createBrowserContext();
  const page = await open(context, url + query, undefined, languages);
  assert.ok(
    await page.evaluate((text) => window.photoPage.journalPage.open('exercise.journal', new TextEncoder().encode(text)), file),
    'the page opened the journal');
  const path = join(outDir, name);
  await page.emulateMediaType('print');
  await page.pdf({ path, format: 'A4', preferCSSPageSize: true });
  await context.close();
  return path;
}

await check('the page prints the report that photoeffect --report prints of the same journal', async () => {
  const report = journal.report(time);
  assert.ok(report.sections.some((s) => s.kind === 'curve'), 'tables 1-А');
  assert.ok(report.sections.some((s) => s.kind === 'saturation'), 'a table 1-1');
  assert.ok(report.sections.some((s) => s.kind === 'stopping'), 'a table 1-2');
  const items = reportItems(report);
  const pageText = pdfText(await pagePdf('ru-RU', '', 'page.pdf'));
  assert.deepEqual(missing(pageText, items), [], 'the page\'s PDF');
  const desktopPdf = join(outDir, 'desktop.pdf');
  execFileSync(program, ['--lang', 'ru', '--report', journalPath, '-o', desktopPdf], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  assert.deepEqual(missing(pdfText(desktopPdf), items), [], 'the desktop\'s PDF');
  // The student's text as typed, never as markup.
  assert.ok(pageText.includes('Иванова А. <b>Б.</b>'));
  // The page's plots, as text of their own, and its pages numbered.
  const plots = report.sections.map((s) => flat(s.plot.title ?? ''));
  assert.deepEqual(missing(pageText, plots), [], 'the plots\' titles');
  const pages = Number(execFileSync('pdfinfo', [join(outDir, 'page.pdf')], { encoding: 'utf8' }).match(/Pages:\s+(\d+)/)[1]);
  assert.ok(pageText.includes(`стр. 1 из ${pages}`) && pageText.includes(`стр. ${pages} из ${pages}`), `${pages} pages numbered`);
  console.log(`# the page's report: ${pages} pages, ${report.sections.length} sections`);
});

await check('the page prints the report in English too', async () => {
  const english = core.Lexicon.fromTable(JSON.parse(execFileSync('cat', [join(pageDir, 'lang-en.json')], { encoding: 'utf8' })));
  const inEnglish = new core.Journal('1', english);
  assert.ok(inEnglish.load(file).ok);
  const report = inEnglish.report(time);
  const pageText = pdfText(await pagePdf('en-US', '', 'page-en.pdf'));
  assert.deepEqual(missing(pageText, reportItems(report)), [], 'the page\'s PDF in English');
  assert.match(pageText, /p\. 1 of \d+ /);
  inEnglish.delete();
  english.delete();
});

journal.delete();
bench.delete();
russian.delete();
await finish(run);
