// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report's layout: the student's text as text, lines to write
// the conclusion on, the pages' numbering rule, and the plots' ticks.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import type { PlotWords, Report } from '../../src/photo_core.mjs';
import { pageNumberCss, reportHtml } from '../../src/report_view';
import { niceTicks, plotSvg } from '../../src/svg_plot';

const words: PlotWords = {
  curve: { title: 'Ф', xAxis: 'U, В', yAxis: 'I, мкА', points: 'Измерения', line: '' },
  saturation: { title: 'Ф', xAxis: 'P', yAxis: 'I', points: 'Измерения', line: 'Прямая' },
  stopping: { title: 'З', xAxis: 'ν', yAxis: 'U₀', points: 'Измерения', line: 'Прямая' },
};

function report(conclusion: string): Report {
  return {
    title: 'Отчёт',
    lines: ['Студент: <script>alert(1)</script> & "Ко"'],
    resultsTitle: 'Результаты',
    summary: [],
    conclusionTitle: 'Вывод',
    conclusion,
    blank: '____',
    pageNumber: 'стр. %1 из %2',
    sections: [],
  };
}

test('the student\'s text is printed as text, never as markup', () => {
  const html = reportHtml(report('a < b\n<img src=x>'), words, ',');
  assert.ok(!html.includes('<script>') && !html.includes('<img'));
  assert.ok(html.includes('Студент: &#60;script&#62;alert(1)&#60;/script&#62; &#38; &#34;Ко&#34;'));
  assert.ok(html.includes('<p>a &#60; b</p><p>&#60;img src=x&#62;</p>'));
});

test('an empty conclusion leaves three lines to write it on', () => {
  const html = reportHtml(report(''), words, ',');
  assert.equal(html.match(/<p class="blank">________<\/p>/g)?.length, 3);
});

test('the pages are numbered as the template says, whatever its quotes', () => {
  assert.equal(pageNumberCss('стр. %1 из %2').split('content: ')[1].split(';')[0],
               '"стр. " counter(page) " из " counter(pages)');
  assert.equal(pageNumberCss('p. %1 of %2').split('content: ')[1].split(';')[0],
               '"p. " counter(page) " of " counter(pages)');
  assert.ok(pageNumberCss('"%1" \\ %2').includes('"\\"" counter(page) "\\" \\\\ " counter(pages)'));
});

test('a plot\'s ticks step by 1, 2 or 5 and cover its values', () => {
  assert.deepEqual(niceTicks(0, 1.57).ticks, [0, 0.5, 1, 1.5, 2]);
  assert.deepEqual(niceTicks(-0.49, 5).ticks, [-2, 0, 2, 4, 6]);
  assert.deepEqual(niceTicks(482.6, 1400).ticks, [400, 600, 800, 1000, 1200, 1400]);
  const one = niceTicks(5, 5);
  assert.ok(one.low < 5 && one.high > 5, 'a single value gets a range around it');
  const svg = (sign: string) =>
    plotSvg({ title: 'T', xAxis: 'x', yAxis: 'y', points: [[0, 0], [2.5, -1]], pointsLegend: 'p' }, sign);
  assert.ok(svg(',').includes('>1,5<') && svg(',').includes('>-1<'), 'ticks with the comma and the minus sign');
  assert.ok(svg('.').includes('>1.5<'), 'ticks with the point');
  assert.ok(!svg(',').includes('NaN'));
});
