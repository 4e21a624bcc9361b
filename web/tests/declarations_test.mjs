// SPDX-License-Identifier: GPL-3.0-or-later
// The page's TypeScript declarations of the core (web/src/photo_core.d.mts)
// against the module's embind bindings, under Node.js: every member the
// module binds is declared and every declared one bound, with the declared
// number of arguments; every input value object takes exactly the declared
// fields (embind refuses one without a bound field); and every member is
// called once here with sample arguments, its result checked against the
// declared type, field by field. A member added to either side without the
// other, or without a sample call below, fails the test.
//   node declarations_test.mjs <page folder> <photo_core.d.mts>
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import ts from 'typescript';

import { benchSettings, loadCore } from './support/harness.mjs';

const [pageDir, declarationsPath] = process.argv.slice(2);
const core = await loadCore(pageDir);
const source = ts.createSourceFile(declarationsPath, readFileSync(declarationsPath, 'utf8'), ts.ScriptTarget.ES2022);

// The declared interfaces by name.
const interfaces = new Map();
for (const statement of source.statements)
  if (ts.isInterfaceDeclaration(statement)) interfaces.set(statement.name.text, statement.members);

const nameOf = (member) => member.name && (ts.isIdentifier(member.name) || ts.isStringLiteral(member.name)) ? member.name.text : null;
// The members of an interface or type literal, by name; construct signatures under 'new'.
function membersOf(members) {
  const out = new Map();
  for (const m of members) {
    if (ts.isConstructSignatureDeclaration(m)) out.set('new', m);
    else if (nameOf(m) !== null) out.set(nameOf(m), m);
  }
  return out;
}

const failures = [];
const fail = (what) => failures.push(what);

// Whether `value` is of the declared type `node`; the reasons it is not go to `why`.
function conforms(node, value, path, why) {
  switch (node.kind) {
    case ts.SyntaxKind.StringKeyword:
      return typeof value === 'string' || (why.push(`${path}: no string`), false);
    case ts.SyntaxKind.NumberKeyword:
      return typeof value === 'number' || (why.push(`${path}: no number`), false);
    case ts.SyntaxKind.BooleanKeyword:
      return typeof value === 'boolean' || (why.push(`${path}: no boolean`), false);
    case ts.SyntaxKind.VoidKeyword:
    case ts.SyntaxKind.UndefinedKeyword:
      return value === undefined || (why.push(`${path}: not undefined`), false);
    case ts.SyntaxKind.LiteralType:
      if (node.literal.kind === ts.SyntaxKind.NullKeyword) return value === null || (why.push(`${path}: not null`), false);
      return value === node.literal.text || (why.push(`${path}: not '${node.literal.text}'`), false);
    case ts.SyntaxKind.ParenthesizedType:
      return conforms(node.type, value, path, why);
    case ts.SyntaxKind.UnionType: {
      const tried = [];
      if (node.types.some((t) => conforms(t, value, path, tried))) return true;
      why.push(...tried);
      return false;
    }
    case ts.SyntaxKind.ArrayType:
      if (!Array.isArray(value)) return why.push(`${path}: no array`), false;
      return value.every((v, i) => conforms(node.elementType, v, `${path}[${i}]`, why));
    case ts.SyntaxKind.TupleType:
      if (!Array.isArray(value) || value.length !== node.elements.length) return why.push(`${path}: no tuple`), false;
      return node.elements.every((t, i) => conforms(t, value[i], `${path}[${i}]`, why));
    case ts.SyntaxKind.TypeLiteral:
      return conformsToMembers(node.members, value, path, why);
    case ts.SyntaxKind.TypeReference: {
      const name = node.typeName.getText(source);
      const typed = { Int32Array, Float64Array, Uint8Array };
      if (typed[name]) return value instanceof typed[name] || (why.push(`${path}: no ${name}`), false);
      if (name === 'Promise') return value instanceof Promise || (why.push(`${path}: no promise`), false);
      const members = interfaces.get(name);
      if (!members) return why.push(`${path}: ${name} is declared nowhere here`), false;
      return conformsToMembers(members, value, `${path}<${name}>`, why);
    }
    default:
      return why.push(`${path}: the test does not know the type ${ts.SyntaxKind[node.kind]}`), false;
  }
}

// An object of declared fields: each required one present and of its type,
// and (for a plain object, a value object's) none undeclared.
function conformsToMembers(members, value, path, why) {
  if ((typeof value !== 'object' && typeof value !== 'function') || value === null) return why.push(`${path}: no object`), false;
  let ok = true;
  const declared = new Set();
  for (const m of members) {
    if (ts.isIndexSignatureDeclaration(m)) {
      for (const [k, v] of Object.entries(value)) ok = conforms(m.type, v, `${path}.${k}`, why) && ok;
      return ok;
    }
    const name = nameOf(m);
    if (name === null || !ts.isPropertySignature(m)) continue;
    declared.add(name);
    if (value[name] === undefined && m.questionToken) continue;
    if (!(name in value)) {
      why.push(`${path}.${name}: declared but missing`);
      ok = false;
      continue;
    }
    ok = conforms(m.type, value[name], `${path}.${name}`, why) && ok;
  }
  if (Object.getPrototypeOf(value) === Object.prototype) {
    for (const k of Object.keys(value)) {
      if (!declared.has(k)) {
        why.push(`${path}.${k}: bound but not declared`);
        ok = false;
      }
    }
  }
  return ok;
}

// The embind members of a class's prototype, beyond every handle's own.
const handleMembers = new Set(['constructor', 'isAliasOf', 'clone', 'delete', 'isDeleted', 'deleteLater']);
function boundMethods(cls) {
  return Object.getOwnPropertyNames(cls.prototype).filter((k) => !handleMembers.has(k));
}

// The number of arguments a class's constructor takes, from embind's refusal.
function constructorArity(cls) {
  try {
    new cls(...new Array(9).fill(undefined));
  } catch (error) {
    const m = /expected \(([\d, ]+)\) parameters/.exec(error.message);
    if (m) return m[1].split(',').map((n) => Number(n.trim()));
  }
  return [];
}

const called = new Set();
// Calls `object[name](...args)` and checks the result against the declared
// method `declaration`.
function call(label, object, declaration, name, args) {
  called.add(label);
  if (!declaration) return fail(`${label}: called here but not declared`);
  const result = object[name](...args);
  const why = [];
  if (declaration.type && !conforms(declaration.type, result, label, why)) fail(why.join('; '));
  return result;
}

// Checks a class: its members against the declared interface, then calls them.
function checkClass(label, cls, instanceName, samples) {
  const declared = membersOf(interfaces.get(instanceName));
  const bound = boundMethods(cls);
  for (const name of bound) {
    const d = declared.get(name);
    if (!d) fail(`${label}.${name}: bound but not declared`);
    else if (d.parameters.length !== cls.prototype[name].length)
      fail(`${label}.${name}: declared with ${d.parameters.length} arguments, bound with ${cls.prototype[name].length}`);
  }
  for (const name of declared.keys())
    if (name !== 'delete' && !bound.includes(name)) fail(`${label}.${name}: declared but not bound`);
  return (name, args, object) => call(`${label}.${name}`, object, declared.get(name), name, args);
}

const coreDeclared = membersOf(interfaces.get('PhotoCore'));
// The module's own embind members: functions (with embind's argCount),
// classes (on embind's handle) and enumerations (with their values).
const boundNames = Object.keys(core).filter((k) => {
  const v = core[k];
  return typeof v === 'function' && (v.argCount !== undefined || 'isAliasOf' in (v.prototype ?? {}) || v.values !== undefined);
});
for (const name of boundNames) if (!coreDeclared.has(name)) fail(`${name}: bound but not declared`);
for (const name of coreDeclared.keys()) if (!boundNames.includes(name)) fail(`${name}: declared but not bound`);

// The free functions' arity.
for (const name of boundNames) {
  const d = coreDeclared.get(name);
  if (d && ts.isMethodSignature(d) && d.parameters.length !== core[name].argCount)
    fail(`${name}: declared with ${d.parameters.length} arguments, bound with ${core[name].argCount}`);
}

// A class declared as `Name: new (...) => Instance` or `{ new (...): Instance; static(...) }`.
function classDeclaration(name) {
  const d = coreDeclared.get(name);
  const type = d.type;
  if (ts.isConstructorTypeNode(type)) return { params: type.parameters.length, instance: type.type.typeName.text, statics: new Map() };
  const members = membersOf(type.members);
  const ctor = members.get('new');
  members.delete('new');
  return { params: ctor.parameters.length, instance: ctor.type.typeName.text, statics: members };
}
for (const name of ['Lexicon', 'Bench', 'Journal']) {
  const c = classDeclaration(name);
  const arity = constructorArity(core[name]);
  if (!arity.includes(c.params)) fail(`new ${name}: declared with ${c.params} arguments, bound with ${arity}`);
  for (const [s, d] of c.statics)
    if (d.parameters.length !== core[name][s]?.argCount) fail(`${name}.${s}: declared with ${d.parameters.length} arguments`);
}

// Input value objects: a field left out is refused by embind exactly when it is bound.
const settings = benchSettings([300, 1000, 600, true]);
{
  const lexicon = new core.Lexicon();
  const bench = new core.Bench('7', lexicon);
  for (const field of Object.keys(settings)) {
    const without = { ...settings };
    delete without[field];
    assert.throws(() => bench.readingsFor(without), /Missing field/, `BenchSettings.${field}: declared but not bound`);
  }
  const ranges = core.ranges();
  for (const field of Object.keys(ranges.slider)) {
    const without = { ...ranges.slider };
    delete without[field];
    assert.throws(() => core.spinValue('1', without), /Missing field/, `FieldRange.${field}: declared but not bound`);
  }
  bench.delete();
  lexicon.delete();
}

// Every member called once, its result of the declared type.
const free = (name, ...args) => call(name, core, coreDeclared.get(name), name, args);
const english = call('Lexicon.fromTable', core.Lexicon, classDeclaration('Lexicon').statics.get('fromTable'), 'fromTable',
                     [[['texts::Numbers', ',', '.']]]);
const russian = new core.Lexicon();
called.add('Lexicon');
const lexiconCall = checkClass('Lexicon', core.Lexicon, 'Lexicon');
lexiconCall('decimalSign', [], english);

free('programVersion');
free('commandTexts', russian);
free('plotTexts', russian);
free('readTeacherKey', russian, 'teacher.pub', 'photoeffect teacher public key, format 1\nAAAA\n');
free('benchTexts', russian);
free('sliderForIndicatorLeft', 300);
free('indicatorLeft', 520);
free('guideStart', russian);
free('guideNext', russian, 1);
free('parseWorkFunction', '2,5');
free('parseWorkFunction', 'no number');
free('ranges');
free('pictureGeometry');
called.add('CanvasOp');
{
  const why = [];
  if (!conforms(coreDeclared.get('CanvasOp').type, core.CanvasOp, 'CanvasOp', why)) fail(why.join('; '));
}
for (const [name, op] of Object.entries(core.CanvasOp).filter(([k]) => k !== 'values')) {
  if (!membersOf(interfaces.get('CanvasOps')).has(name)) fail(`CanvasOp.${name}: bound but not declared`);
  assert.equal(typeof op.value, 'number');
}
free('spinValue', '12', core.ranges().slider);
free('spinStepped', '12', 10, core.ranges().slider);
free('spinValueOnLeaving', '2000', core.ranges().slider);
free('spinAccepts', '1', ',');
free('wavelengthText', russian, 600);
free('metals', russian);

const bench = new core.Bench('7', russian);
called.add('Bench');
const benchCall = checkClass('Bench', core.Bench, 'Bench');
benchCall('seed', [], bench);
benchCall('workFunction', [], bench);
benchCall('drawWorkFunction', [], bench);
benchCall('setWorkFunction', [2], bench);
benchCall('readingsFor', [settings], bench);
benchCall('rays', [settings], bench);
benchCall('step', [settings], bench);
benchCall('pictureRedrawn', [], bench);
benchCall('sentence', [settings], bench);
benchCall('fillPool', [10], bench);
benchCall('electronsInFlight', [], bench);
benchCall('step', [settings], bench);
benchCall('moves', [], bench);
benchCall('commands', [], bench);
benchCall('clearCommands', [], bench);
benchCall('setPaused', [true], bench);
benchCall('paused', [], bench);
benchCall('stepPaused', [settings], bench);
benchCall('setPaused', [false], bench);
benchCall('stepPaused', [settings], bench);
benchCall('setMetal', [0], bench);
benchCall('metal', [], bench);
benchCall('cathodeText', [], bench);
benchCall('setLiveCurveOn', [true], bench);
benchCall('liveCurveOn', [], bench);
benchCall('liveRevision', [], bench);
benchCall('sealedRecord', ['0123456789abcdef0123456789abcdef', '7', 1], bench);
benchCall('sealFrom', [(plain) => `sealed ${plain.length}`], bench);
assert.match(benchCall('sealedRecord', ['0123456789abcdef0123456789abcdef', '7', 1], bench), /^sealed \d+$/);
benchCall('sealFrom', [() => 'another'], bench);
assert.match(bench.sealedRecord('0123456789abcdef0123456789abcdef', '7', 1), /^sealed /, 'the first seal stays');

const journal = new core.Journal('7', russian);
called.add('Journal');
const journalCall = checkClass('Journal', core.Journal, 'Journal');
journalCall('headerLine', [], journal);
journalCall('startSeries', [], journal);
journalCall('nameCathode', [0], journal);
for (const position of [0, 400, 600, 700, 1040])
  journalCall('record', ['2026-12-22T10:00:00Z', { ...settings, sliderPosition: position }, bench], journal);
journalCall('record', ['2026-12-22T10:00:00Z', { ...settings, frequency: 1500 }, bench], journal);
journalCall('seed', [], journal);
journalCall('series', [], journal);
journalCall('seal', ['0123456789abcdef0123456789abcdef', 'c2VhbGVk'], journal);
journalCall('runSeed', [], journal);
journalCall('eventCount', [], journal);
journalCall('eventLines', [0], journal);
journalCall('pointCount', [], journal);
journalCall('pointNumbers', [], journal);
journalCall('pointsTable', [], journal);
journalCall('tables', [], journal);
journalCall('leaveOutOfFit', [1, 50, 1000, true], journal);
journalCall('livePlot', [bench], journal);
journalCall('liveViews', [bench], journal);
journalCall('choose', ['curve', 1], journal);
journalCall('sign', ['student', 'Иванова'], journal);
journalCall('signature', [], journal);
journalCall('report', ['2026-12-22T10:00:00Z'], journal);
journalCall('clearQuestion', [], journal);
journalCall('replaceQuestion', ['a.journal'], journal);
journalCall('saved', ['a.journal'], journal);
journalCall('remove', [[1]], journal);
journalCall('canUndo', [], journal);
journalCall('undo', [], journal);
journalCall('canRedo', [], journal);
journalCall('redo', [], journal);
const file = journalCall('fileText', [], journal);
journalCall('csv', [], journal);
const csv = journalCall('csvBytes', [], journal);
journalCall('load', [file], journal);
journalCall('open', [file, 'a.journal'], journal);
journalCall('open', ['no journal', 'b.journal'], journal);
journalCall('importCsv', [csv], journal);
journalCall('clear', [], journal);

// Every declared member was called here.
const declaredLabels = [
  ...[...coreDeclared.keys()].filter((k) => !['Lexicon', 'Bench', 'Journal'].includes(k)),
  'Lexicon', 'Bench', 'Journal', 'Lexicon.fromTable',
  ...[...membersOf(interfaces.get('Bench')).keys()].map((k) => `Bench.${k}`),
  ...[...membersOf(interfaces.get('Journal')).keys()].map((k) => `Journal.${k}`),
  ...[...membersOf(interfaces.get('Lexicon')).keys()].map((k) => `Lexicon.${k}`),
].filter((l) => !l.endsWith('.delete'));
for (const label of declaredLabels) if (!called.has(label)) fail(`${label}: no sample call in this test`);

journal.delete();
bench.delete();
russian.delete();
english.delete();
if (failures.length > 0) {
  for (const f of failures) console.log(`not ok - ${f}`);
  process.exit(1);
}
console.log(`ok - ${declaredLabels.length} declared members bound, called and of their declared types`);
