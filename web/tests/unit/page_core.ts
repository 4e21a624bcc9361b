// SPDX-License-Identifier: GPL-3.0-or-later
// The built page's core under Node.js, for the unit tests that need it.
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import type { PhotoCore } from '../../src/photo_core.mjs';

let loaded: Promise<PhotoCore> | null = null;

export function pageCore(): Promise<PhotoCore> {
  if (!loaded) {
    const dir = process.env.PHOTO_PAGE_DIR;
    if (!dir) throw new Error('PHOTO_PAGE_DIR names no page folder');
    const scope = globalThis as unknown as { __dirname: string; require: NodeRequire };
    scope.__dirname = dir;
    scope.require = createRequire(import.meta.url);
    loaded = import(pathToFileURL(join(dir, 'photo_core.mjs')).href).then(
      (m: { default: () => Promise<PhotoCore> }) => m.default(),
    );
  }
  return loaded;
}
