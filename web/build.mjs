// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the page into one folder: type-checks the TypeScript, bundles it
// with esbuild, and copies the core's module, the artwork, the tables of the
// program's translations (lang-<language>.json), the icon and the static
// files beside it, with the service worker's list of files.
//   node build.mjs <folder of photo_core.mjs and apparatus.svg> <output folder>
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import * as esbuild from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const [coreDir, out] = process.argv.slice(2);
if (!coreDir || !out) {
  console.error('usage: node build.mjs <core folder> <output folder>');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
// The chunks of an earlier build, whose names change with their contents.
for (const f of readdirSync(out)) if (/^chunk-.*\.js$/.test(f)) rmSync(join(out, f));

execFileSync(process.execPath, [join(here, 'node_modules/typescript/bin/tsc'), '-p', join(here, 'tsconfig.json')], {
  stdio: 'inherit',
});

// The languages the page has beside its own Russian, from the tables made.
const tables = readdirSync(coreDir).filter((f) => /^lang-[a-z]+\.json$/.test(f)).sort();
const languages = tables.map((f) => f.slice(5, -5));

// The page's script; what only some visits need (libsodium, with a teacher's
// key) in chunks of its own, loaded when asked for.
const built = await esbuild.build({
  entryPoints: { app: join(here, 'src/main.ts') },
  bundle: true,
  splitting: true,
  format: 'esm',
  target: 'es2022',
  minify: true,
  outdir: out,
  chunkNames: 'chunk-[hash]',
  external: ['./photo_core.mjs'],
  define: { PHOTO_LANGUAGES: JSON.stringify(languages) },
  logLevel: 'warning',
  metafile: true,
});
const scripts = Object.keys(built.metafile.outputs).map((f) => basename(f));

const copies = [
  [join(coreDir, 'photo_core.mjs'), 'photo_core.mjs'],
  [join(coreDir, 'apparatus.svg'), 'apparatus.svg'],
  ...tables.map((f) => [join(coreDir, f), f]),
  [join(here, '../packaging/icons/hicolor/scalable/apps/org.physlab.Photoeffect.svg'), 'icon.svg'],
  [join(here, '../packaging/icons/hicolor/64x64/apps/org.physlab.Photoeffect.png'), 'icon-64.png'],
];
for (const name of readdirSync(join(here, 'static'))) copies.push([join(here, 'static', name), name]);
for (const [from, to] of copies) copyFileSync(from, join(out, to));

const files = [...scripts, ...copies.map(([, to]) => to)].filter((f) => f !== 'sw.js');
const hash = createHash('sha256');
let compressed = 0;
for (const f of files) {
  const bytes = readFileSync(join(out, f));
  hash.update(f).update(bytes);
  compressed += gzipSync(bytes, { level: 9 }).length;
}
const list = ['./', ...files.filter((f) => f !== 'index.html')];
writeFileSync(
  join(out, 'files.js'),
  `// SPDX-License-Identifier: GPL-3.0-or-later\nself.PHOTO_VERSION = ${JSON.stringify(hash.digest('hex').slice(0, 16))};\n` +
    `self.PHOTO_FILES = ${JSON.stringify(list)};\n`,
);
console.log(`web page in ${out}: ${files.length} files, ${(compressed / 1024).toFixed(0)} KiB compressed`);
