// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's times and a run's file name, in time zones either side of
// UTC, on a half hour and at UTC itself.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { journalFileName, journalTime } from '../../src/journal_time';

const instant = new Date(Date.UTC(2026, 11, 22, 7, 5, 3));

function inZone<T>(zone: string, body: () => T): T {
  const before = process.env.TZ;
  process.env.TZ = zone;
  try {
    return body();
  } finally {
    process.env.TZ = before;
  }
}

test('a time is local with its offset, and Z at UTC', () => {
  const cases: [string, string][] = [
    ['UTC', '2026-12-22T07:05:03Z'],
    ['Europe/Moscow', '2026-12-22T10:05:03+03:00'],
    ['America/St_Johns', '2026-12-22T03:35:03-03:30'],
    ['Pacific/Kiritimati', '2026-12-22T21:05:03+14:00'],
  ];
  for (const [zone, expected] of cases) assert.equal(inZone(zone, () => journalTime(instant)), expected, zone);
});

test('a run\'s file is named by its local start time', () => {
  assert.equal(inZone('Asia/Yekaterinburg', () => journalFileName(instant)), '2026-12-22_12-05-03.journal');
  // Across midnight the date is the local one.
  assert.equal(inZone('America/Los_Angeles', () => journalFileName(instant)), '2026-12-21_23-05-03.journal');
});
