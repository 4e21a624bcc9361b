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
  error?: string;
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
  Journal: new (programVersion: string, seed: string, lexicon: Lexicon) => Journal;
  guideStart(lexicon: Lexicon): GuideScreen;
  guideNext(lexicon: Lexicon, stepNo: number): GuideScreen;
  parseWorkFunction(text: string): number | null;
  ranges(): { intensity: FieldRange; frequency: FieldRange; slider: FieldRange };
  pictureGeometry(): PictureGeometry;
  benchTexts(lexicon: Lexicon): BenchTexts;
  indicatorLeft(position: number): number;
}

export default function createPhotoCore(options?: object): Promise<PhotoCore>;
