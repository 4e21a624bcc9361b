// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher set for the page: a file settings.json beside index.html,
// {"liveCurve": false} for an examination. The last one read is kept in the
// browser, so that the page opened offline keeps it.
export interface ClassroomSettings {
  liveCurve: boolean;
}

const kKept = 'photoeffect-classroom';

export async function classroomSettings(): Promise<ClassroomSettings> {
  try {
    const response = await fetch('settings.json', { cache: 'no-store' });
    if (response.ok) {
      const read = (await response.json()) as Partial<ClassroomSettings>;
      const settings = { liveCurve: read.liveCurve !== false };
      localStorage.setItem(kKept, JSON.stringify(settings));
      return settings;
    }
    if (response.status === 404) {
      // No file: the defaults, and none kept.
      localStorage.removeItem(kKept);
      return { liveCurve: true };
    }
  } catch {
    // Offline, or a file that is no JSON: what was read last.
  }
  const kept = localStorage.getItem(kKept);
  return kept ? (JSON.parse(kept) as ClassroomSettings) : { liveCurve: true };
}
