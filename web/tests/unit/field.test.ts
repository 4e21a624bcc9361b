// SPDX-License-Identifier: GPL-3.0-or-later
// The page's fields by the core's spin-edit rules: typing, leaving, steps
// and an assistive tool's value, on a stand-in input element.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';

import { Field } from '../../src/field';
import type { FieldRange, PhotoCore } from '../../src/photo_core.mjs';
import { pageCore } from './page_core';

// An input element as far as the field uses one.
class FakeInput extends EventTarget {
  value = '';
  readonly attributes = new Map<string, string>();
  setAttribute(name: string, value: string): void {
    this.attributes.set(name, value);
  }
}

const page = globalThis as unknown as { document: { activeElement: unknown } };

let core: PhotoCore;
let range: FieldRange;
before(async () => {
  core = await pageCore();
  range = core.ranges().intensity;
});

function field(sign = ','): { input: FakeInput; field: Field; changes: () => number } {
  const input = new FakeInput();
  let changes = 0;
  const made = new Field(input as unknown as HTMLInputElement, core, range, sign, () => ++changes);
  page.document = { activeElement: input };
  return { input, field: made, changes: () => changes };
}

function typeText(input: FakeInput, text: string): boolean {
  const e = Object.assign(new Event('beforeinput', { cancelable: true }), { inputType: 'insertText', data: text });
  input.dispatchEvent(e);
  if (!e.defaultPrevented) {
    input.value += text;
    input.dispatchEvent(new Event('input'));
  }
  return !e.defaultPrevented;
}

function key(input: FakeInput, name: string): void {
  input.dispatchEvent(Object.assign(new Event('keydown', { cancelable: true }), { key: name }));
}

test('a typed value counts as it stands until the field is left', () => {
  const { input, field: f } = field();
  for (const c of '600') typeText(input, c);
  assert.equal(f.value(), 600);
  input.dispatchEvent(new Event('blur'));
  assert.equal(input.value, '500');
  assert.equal(input.attributes.get('aria-valuenow'), '500');
});

test('leaving keeps a text in the range as it was typed, and one that is no number', () => {
  const { input, field: f } = field();
  for (const [text, value] of [['0100', 100], ['+', range.minimum], ['', range.minimum]] as const) {
    input.value = text;
    input.dispatchEvent(new Event('blur'));
    assert.equal(input.value, text);
    assert.equal(f.value(), value);
  }
});

test('typing takes digits, signs and the language\'s decimal sign only', () => {
  const { input } = field(',');
  assert.equal(typeText(input, '7'), true);
  assert.equal(typeText(input, 'x'), false);
  assert.equal(typeText(input, ','), true);
  assert.equal(typeText(input, '.'), false);
  const english = field('.').input;
  assert.equal(typeText(english, '.'), true);
  assert.equal(typeText(english, ','), false);
});

test('the keys step from the text\'s value, held to the range', () => {
  const { input, changes } = field();
  input.value = 'abc';
  key(input, 'ArrowUp');
  assert.equal(input.value, String(range.minimum + range.step));
  key(input, 'PageDown');
  assert.equal(input.value, String(range.minimum));
  input.value = '495';
  key(input, 'PageUp');
  assert.equal(input.value, String(range.maximum));
  assert.equal(changes(), 3);
});

test('a value an assistive tool sets without the focus is held at once', () => {
  const { input, field: f } = field();
  page.document = { activeElement: null };
  input.value = '9000';
  input.dispatchEvent(new Event('input'));
  assert.equal(input.value, String(range.maximum));
  assert.equal(f.value(), range.maximum);
});
