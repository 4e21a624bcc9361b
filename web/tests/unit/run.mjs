// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own modules under Node.js's test runner: type-checks the unit
// tests (web/tests/unit/*.test.ts) with the modules they test, bundles each
// with esbuild into <output folder>, and runs them with `node --test`. A
// test that needs the core loads the built page's (PHOTO_PAGE_DIR).
//   node run.mjs <page folder> <output folder>
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import * as esbuild from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const [pageDir, out] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(out, { recursive: true });
execFileSync(process.execPath, [join(here, '../../node_modules/typescript/bin/tsc'), '-p', join(here, 'tsconfig.json')], {
  stdio: 'inherit',
});
const tests = readdirSync(here).filter((f) => f.endsWith('.test.ts'));
await esbuild.build({
  entryPoints: tests.map((t) => join(here, t)),
  bundle: true,
  platform: 'node',
  format: 'esm',
  target: 'node20',
  outdir: out,
  outExtension: { '.js': '.mjs' },
  logLevel: 'warning',
});
const run = spawnSync(process.execPath, ['--test', ...tests.map((t) => join(out, t.replace(/\.ts$/, '.mjs')))], {
  stdio: 'inherit',
  env: { ...process.env, PHOTO_PAGE_DIR: pageDir },
});
process.exit(run.status ?? 1);
