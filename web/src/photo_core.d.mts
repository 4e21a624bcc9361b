// SPDX-License-Identifier: GPL-3.0-or-later
// The typed interface of the core's WebAssembly module (web/core/bench_module.cpp).

export interface Readings {
  photonEnergy: number;
  voltage: number;
  photocurrent: number;
  photonEnergyText: string;
  voltmeterText: string;
  microammeterText: string;
}

export interface GuideScreen {
  stepNo: number;
  nextEnabled: boolean;
  text: string;
}

export interface FieldRange {
  minimum: number;
  maximum: number;
  step: number;
  pageStep: number;
}

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface PictureGeometry {
  width: number;
  height: number;
  ammeter: Box;
  voltmeter: Box;
  rheostat: Box;
  track: Box;
  background: number;
  interior: number;
}

export interface TextTable {
  titles: string[];
  rowTitles: string[];
  rows: string[][];
  notes: string[];
}

export interface CurveChoice {
  title: string;
  table: TextTable;
  points: [number, number][];
  // The point numbers of the table's rows.
  numbers: number[];
  saturationVolts: number;
  saturationMicroA: number;
  stoppingVolts: number | null;
}

export interface IntensityChoice {
  title: string;
  table: TextTable;
  points: [number, number][];
  slope: number | null;
  result: string;
}

export interface StoppingPoint {
  frequency: number;
  lower: number;
  upper: number;
  middle: number;
}

export interface FrequencyChoice {
  title: string;
  table: TextTable;
  points: StoppingPoint[];
  slope?: number;
  intercept?: number;
  results: string[];
}

export interface Tables {
  curves: CurveChoice[];
  latestCurve: number;
  intensity: IntensityChoice[];
  latestIntensity: number;
  frequency: FrequencyChoice[];
  latestFrequency: number;
}

export interface Recorded {
  number?: number;
  line?: string;
  // What the status line and a screen reader say of the record.
  status?: string;
  spoken?: string;
  error?: string;
}

// What a journal command did, in words.
export interface Outcome {
  done: boolean;
  status: string;
  spoken: string;
}

// A question before a command: the box's title and text, and its buttons.
export interface Question {
  title: string;
  text: string;
  yes: string;
  no: string;
}

// A journal file opened: on an error only `error` (the box's text); else
// the note on skipped lines (empty for none) and what the opening says.
export interface Opened {
  ok: boolean;
  error?: string;
  warnings?: string;
  status?: string;
  spoken?: string;
}

// The journal commands' names ("&" before the letter Alt takes in a menu)
// and the status line's first text.
export interface CommandTexts {
  undo: string;
  redo: string;
  remove: string;
  clear: string;
  open: string;
  save: string;
  // The title of the boxes that opening a journal shows.
  openTitle: string;
  shortcutsHint: string;
}

export interface Bench {
  seed(): string;
  workFunction(): number;
  setWorkFunction(electronVolts: number): void;
  drawWorkFunction(): number;
  readingsFor(intensity: number, frequency: number, slider: number, lightOn: boolean): Readings;
  step(intensity: number, frequency: number, slider: number, lightOn: boolean): Readings;
  rays(intensity: number, frequency: number, lightOn: boolean): void;
  pictureRedrawn(): void;
  sentence(intensity: number, frequency: number, slider: number, lightOn: boolean): string;
  electronsInFlight(): number;
  fillPool(count: number): void;
  commands(): Int32Array;
  clearCommands(): void;
  moves(): Float64Array;
  delete(): void;
}

export interface Journal {
  record(
    time: string,
    intensity: number,
    frequency: number,
    slider: number,
    lightOn: boolean,
    bench: Bench,
  ): Recorded;
  startSeries(): string;
  seed(): string;
  // The seed of the run recording now (the latest that went on with the journal).
  runSeed(): string;
  eventCount(): number;
  // The file lines (each with its line feed) of the events from `from` on.
  eventLines(from: number): string[];
  canUndo(): boolean;
  canRedo(): boolean;
  pointNumbers(): number[];
  remove(numbers: number[]): Outcome;
  clear(): Outcome;
  clearQuestion(): Question;
  undo(): Outcome;
  redo(): Outcome;
  // A journal file's text or bytes, opened as the desktop opens one: this
  // run goes on with it.
  open(text: string | Uint8Array, fileName: string): Opened;
  replaceQuestion(fileName: string): Question;
  saved(fileName: string): Outcome;
  headerLine(): string;
  fileText(): string;
  load(text: string): { ok: boolean; error: string; warnings: string[] };
  csv(): string;
  csvBytes(): Uint8Array<ArrayBuffer>;
  // Text or the file's bytes (a byte-order mark is read as the desktop reads it).
  importCsv(text: string | Uint8Array): { ok: boolean; error: string; count?: number };
  pointCount(): number;
  pointsTable(): TextTable;
  tables(): Tables;
  delete(): void;
}

// The language of the texts: `new Lexicon()` is Russian, the bench's own;
// `Lexicon.fromTable` takes [context, source, translation] triples as a .ts
// file holds them. The bench and the journal keep a copy of the one they get.
export interface Lexicon {
  decimalSign(): string;
  delete(): void;
}

export interface BenchTexts {
  [key: string]: string;
}

export interface PhotoCore {
  Lexicon: {
    new (): Lexicon;
    fromTable(entries: [string, string, string][]): Lexicon;
  };
  Bench: new (seed: string, lexicon: Lexicon) => Bench;
  // A journal begun by this program's version (the build's) with `seed`.
  Journal: new (seed: string, lexicon: Lexicon) => Journal;
  programVersion(): string;
  commandTexts(lexicon: Lexicon): CommandTexts;
  sliderForIndicatorLeft(left: number): number;
  guideStart(lexicon: Lexicon): GuideScreen;
  guideNext(lexicon: Lexicon, stepNo: number): GuideScreen;
  parseWorkFunction(text: string): number | null;
  ranges(): { intensity: FieldRange; frequency: FieldRange; slider: FieldRange };
  pictureGeometry(): PictureGeometry;
  benchTexts(lexicon: Lexicon): BenchTexts;
  indicatorLeft(position: number): number;
}

export default function createPhotoCore(options?: object): Promise<PhotoCore>;
