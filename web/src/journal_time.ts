// SPDX-License-Identifier: GPL-3.0-or-later
// The times the page writes as the desktop writes them: a point's time in
// the journal, and a run's journal file's name.

function two(n: number): string {
  return String(n).padStart(2, '0');
}

// A local time with its UTC offset, as the desktop's journal keeps it (ISO
// 8601, "Z" for UTC itself): "2026-12-22T10:15:03+03:00".
export function journalTime(d: Date): string {
  const offset = -d.getTimezoneOffset();
  const abs = Math.abs(offset);
  const zone = offset === 0 ? 'Z' : `${offset > 0 ? '+' : '-'}${two(Math.floor(abs / 60))}:${two(abs % 60)}`;
  return (
    `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}T` +
    `${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}${zone}`
  );
}

// A journal file's name as the desktop names a run's: its start time,
// "2026-12-22_10-15-03.journal".
export function journalFileName(d: Date): string {
  return (
    `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}_` +
    `${two(d.getHours())}-${two(d.getMinutes())}-${two(d.getSeconds())}.journal`
  );
}
