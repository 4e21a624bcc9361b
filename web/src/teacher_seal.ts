// SPDX-License-Identifier: GPL-3.0-or-later
// The work function sealed for the teacher: when the teacher publishes
// teacher.pub beside the page, the page's bench draws its work functions
// from the browser's random source and every one it uses goes into the
// journal as a sealed record only (crypto_box_seal of libsodium's
// JavaScript build, with the teacher's public key), as the desktop's do. The
// value lives in the core's bench alone, which gives it out only through the
// one sealing function it is handed at the start (the record's line as a view
// of its memory, wiped once sealed); no JavaScript variable holds it, and
// the page's store never does. libsodium is loaded only when there is a key.
import type { Bench, Journal, Lexicon, PhotoCore } from './photo_core.mjs';

type Sodium = (typeof import('libsodium-wrappers'))['default'];

export const kTeacherKeyFile = 'teacher.pub';

export class TeacherSeal {
  // The run's random identifier, the same in every record this page seals.
  readonly run: string;

  private constructor(
    private readonly sodium: Sodium,
    private readonly key: Uint8Array,
  ) {
    this.run = sodium.to_hex(sodium.randombytes_buf(16));
  }

  // The teacher's key beside the page, if there is one, and what the page
  // says of it: that it seals, or why it does not read (then nothing seals).
  static async find(core: PhotoCore, lexicon: Lexicon): Promise<{ seal: TeacherSeal | null; note: string }> {
    let response: Response;
    try {
      response = await fetch(kTeacherKeyFile, { cache: 'no-cache' });
    } catch {
      return { seal: null, note: '' };
    }
    if (!response.ok) return { seal: null, note: '' };
    const read = core.readTeacherKey(lexicon, kTeacherKeyFile, await response.text());
    if (read.base64 === '') return { seal: null, note: read.unreadNote };
    const sodium = (await import('libsodium-wrappers')).default;
    await sodium.ready;
    let key: Uint8Array | null = null;
    try {
      key = sodium.from_base64(read.base64, sodium.base64_variants.ORIGINAL);
    } catch {
      key = null;
    }
    if (key === null || key.length !== read.keyBytes) return { seal: null, note: read.damagedNote };
    return { seal: new TeacherSeal(sodium, key), note: read.sealedNote };
  }

  // Gives `bench` the one function that seals its records, and draws its
  // work functions from the browser's random source from now on.
  sealFrom(bench: Bench): void {
    const { sodium, key } = this;
    bench.sealFrom((plain) => sodium.to_base64(sodium.crypto_box_seal(plain, key), sodium.base64_variants.ORIGINAL));
  }

  // Seals the bench's work function for the journal's current series.
  sealCurrent(bench: Bench, journal: Journal): void {
    journal.seal(this.run, bench.sealedRecord(this.run, journal.runSeed(), journal.series()));
  }
}
