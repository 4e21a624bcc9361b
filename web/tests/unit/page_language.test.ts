// SPDX-License-Identifier: GPL-3.0-or-later
// The page's choice of its language and the numbers on its plots' axes.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { chooseLanguage } from '../../src/page_language';
import { tickText } from '../../src/plot_numbers';

test('the address\'s lang, else the browser\'s first language the page has, else Russian', () => {
  const cases: [string, string[], string][] = [
    ['', ['en-US', 'en'], 'en'],
    ['', ['EN-gb'], 'en'],
    ['', ['de-DE', 'en'], 'en'],
    ['', ['de-DE', 'fr'], 'ru'],
    ['', [], 'ru'],
    ['', ['ru-RU', 'en'], 'ru'],
    ['?lang=ru', ['en-US'], 'ru'],
    ['?lang=EN', ['ru'], 'en'],
    ['?x=1&lang=en', ['ru'], 'en'],
    // A language the page does not have is no choice at all.
    ['?lang=de', ['en'], 'en'],
    ['?lang=', ['de'], 'ru'],
  ];
  for (const [search, preferred, expected] of cases)
    assert.equal(chooseLanguage(search, preferred, ['en']), expected, `${search} ${preferred}`);
  assert.equal(chooseLanguage('', ['en-US'], []), 'ru', 'no table of English');
});

test('an axis\'s number has six digits at most, the language\'s sign and a minus', () => {
  assert.equal(tickText(0.5, ','), '0,5');
  assert.equal(tickText(0.5, '.'), '0.5');
  assert.equal(tickText(-2.5, ','), '-2,5');
  assert.equal(tickText(0.1 + 0.2, '.'), '0.3');
  assert.equal(tickText(1000, ','), '1000');
});
