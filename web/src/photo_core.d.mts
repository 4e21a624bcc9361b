// SPDX-License-Identifier: GPL-3.0-or-later
// The typed interface of the core's WebAssembly module (web/core/bench_module.cpp).

// The settings of the bench's controls.
export interface BenchSettings {
  intensity: number;
  frequency: number;
  sliderPosition: number;
  lightOn: boolean;
}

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

export interface FieldRanges {
  intensity: FieldRange;
  frequency: FieldRange;
  slider: FieldRange;
}

export interface PictureGeometry {
  width: number;
  height: number;
  ammeter: Box;
  voltmeter: Box;
  rheostat: Box;
  track: Box;
  // The slider indicator's rows over the picture.
  indicatorTop: number;
  indicatorHeight: number;
  background: number;
  interior: number;
}

// An embind enumeration's value.
export interface EnumValue {
  value: number;
}

// The drawing operations of Bench.commands(), each followed by its operands.
export interface CanvasOps {
  PenColor: EnumValue;
  PenWidth: EnumValue;
  BrushColor: EnumValue;
  MoveTo: EnumValue;
  LineTo: EnumValue;
  Ellipse: EnumValue;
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
  // The plot's title and its marks' labels (no stopping mark: empty).
  plotTitle: string;
  saturationMark: string;
  stoppingMark: string;
}

export interface IntensityChoice {
  title: string;
  table: TextTable;
  points: [number, number][];
  slope: number | null;
  result: string;
  plotTitle: string;
}

export interface StoppingPoint {
  frequency: number;
  lower: number;
  upper: number;
  // Where the fit takes the point, and its standard deviation.
  middle: number;
  sigma: number;
}

// A row of table 1-2 after the threshold's: its group, whether its
// stopping voltage is known and whether the student left it out of the fit.
export interface FitRow {
  series: number;
  intensity: number;
  frequency: number;
  known: boolean;
  outOfFit: boolean;
}

export interface FrequencyChoice {
  title: string;
  table: TextTable;
  points: StoppingPoint[];
  // The stopping voltages left out of the fit, drawn apart.
  outOfFit: StoppingPoint[];
  fitRows: FitRow[];
  slope?: number;
  intercept?: number;
  results: string[];
  plotTitle: string;
}

// The choices of tables 1-А, 1-1 and 1-2, and the one each shows.
export interface Tables {
  curves: CurveChoice[];
  shownCurve: number;
  intensity: IntensityChoice[];
  shownIntensity: number;
  frequency: FrequencyChoice[];
  shownFrequency: number;
}

// A plot of the report: its title and numbers, by the kind of its table
// (1-А: the curve with its marks; 1-1: the points and the slope of the line
// through the origin; 1-2: the stopping voltages with the fitted line and
// the threshold where it crosses zero).
export interface ReportPlot {
  title?: string;
  points?: [number, number][];
  saturationVolts?: number;
  saturationMark?: string;
  stoppingVolts?: number | null;
  stoppingMark?: string;
  slope?: number | null;
  intercept?: number;
  stopping?: StoppingPoint[];
  threshold?: number;
  thresholdMark?: string;
}

export interface ReportSection {
  kind: 'curve' | 'saturation' | 'stopping';
  heading: string;
  subject: string;
  table: TextTable;
  results: string[];
  plot: ReportPlot;
}

export type SignatureField = 'student' | 'group' | 'conclusion';

// The report's signature: the student's name, group and conclusion.
export interface Signature {
  student: string;
  group: string;
  conclusion: string;
}

// The report as the desktop's `--report` makes it of the same journal.
export interface Report {
  title: string;
  // The signature and the run's particulars, one a line.
  lines: string[];
  resultsTitle: string;
  summary: string[];
  conclusionTitle: string;
  // The student's, or empty for lines to write on (`blank` each).
  conclusion: string;
  blank: string;
  // "стр. %1 из %2".
  pageNumber: string;
  sections: ReportSection[];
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

// The live current-voltage curve of the present light as the meters showed
// it, with the group's recorded points over it (V, µA).
export interface LivePlot {
  title: string;
  seen: [number, number][];
  latest: [number, number] | null;
  recorded: [number, number][];
  voltsFrom: number;
  voltsTo: number;
  microampsTo: number;
  // The curve in words, for a screen reader.
  summary: string;
}

// The journal's plots of the present light.
export interface LiveViews {
  saturation: { title: string; points: [number, number][]; slope: number | null };
  stopping: {
    title: string;
    points: StoppingPoint[];
    outOfFit: StoppingPoint[];
    slope: number | null;
    intercept: number | null;
  };
}

export interface Bench {
  seed(): string;
  // NaN once the work function is sealed.
  workFunction(): number;
  // Draws the work functions from the browser's random source from now on
  // (the current one at once), given out only through `seal` (the record's
  // line, a view to use at once, to its sealed text); set once.
  sealFrom(seal: (plain: Uint8Array) => string): void;
  // The current work function's record, sealed; empty when nothing seals.
  sealedRecord(run: string, seed: string, series: number): string;
  setWorkFunction(electronVolts: number): void;
  drawWorkFunction(): number;
  readingsFor(settings: BenchSettings): Readings;
  step(settings: BenchSettings): Readings;
  rays(settings: BenchSettings): void;
  pictureRedrawn(): void;
  sentence(settings: BenchSettings): string;
  electronsInFlight(): number;
  fillPool(count: number): void;
  commands(): Int32Array;
  clearCommands(): void;
  moves(): Float64Array;
  // The animation paused: step() reads the settings and moves nothing;
  // stepPaused() is one tick of it (null while running).
  setPaused(paused: boolean): void;
  paused(): boolean;
  stepPaused(settings: BenchSettings): Readings | null;
  // The cathode of the metal `index` of metals(), and the one it is (-1: none).
  setMetal(index: number): void;
  metal(): number;
  cathodeText(): string;
  // The live curve, gathered at each step unless the teacher turned it off.
  setLiveCurveOn(on: boolean): void;
  liveCurveOn(): boolean;
  liveRevision(): number;
  delete(): void;
}

export interface Journal {
  record(time: string, settings: BenchSettings, bench: Bench): Recorded;
  startSeries(): string;
  // The current series' cathode is the metal `index` of metals().
  nameCathode(index: number): string;
  leaveOutOfFit(series: number, intensity: number, frequency: number, out: boolean): Outcome;
  livePlot(bench: Bench): LivePlot;
  liveViews(bench: Bench): LiveViews;
  seed(): string;
  series(): number;
  // Keeps the current series' work function sealed by the run `run`.
  seal(run: string, sealed: string): void;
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
  // The student chose entry `index` of the last tables()' list of a table.
  choose(table: 'curve' | 'intensity' | 'frequency', index: number): void;
  // The printable report; `now`, today as a journal time, dates a journal
  // with no point.
  report(now: string): Report;
  // One line of the report's signature, written as an edit (undone like one).
  sign(field: SignatureField, text: string): Outcome;
  signature(): Signature;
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

// The words of one plot: its title without a group, its axes, and the
// legends of its points and fitted line (none for table 1-А's).
export interface PlotTexts {
  title: string;
  xAxis: string;
  yAxis: string;
  points: string;
  line: string;
}

export interface PlotWords {
  curve: PlotTexts;
  saturation: PlotTexts;
  stopping: PlotTexts;
}

// A teacher's public key file read: its key's line (empty when it has none)
// and what the page says of it.
export interface TeacherKeyRead {
  base64: string;
  keyBytes: number;
  sealedNote: string;
  unreadNote: string;
  damagedNote: string;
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
  plotTexts(lexicon: Lexicon): PlotWords;
  readTeacherKey(lexicon: Lexicon, fileName: string, text: string): TeacherKeyRead;
  sliderForIndicatorLeft(left: number): number;
  guideStart(lexicon: Lexicon): GuideScreen;
  guideNext(lexicon: Lexicon, stepNo: number): GuideScreen;
  parseWorkFunction(text: string): number | null;
  ranges(): FieldRanges;
  pictureGeometry(): PictureGeometry;
  CanvasOp: CanvasOps;
  // The spin edit's rules on a field's text: its value, a step's value, what
  // leaving the field writes (null: the text stays), and whether typing
  // `typed` is taken with the language's decimal separator.
  spinValue(text: string, range: FieldRange): number;
  spinStepped(text: string, delta: number, range: FieldRange): number;
  spinValueOnLeaving(text: string, range: FieldRange): number | null;
  spinAccepts(typed: string, decimalSeparator: string): boolean;
  benchTexts(lexicon: Lexicon): BenchTexts;
  indicatorLeft(position: number): number;
  wavelengthText(lexicon: Lexicon, frequency: number): string;
  // The dialog's list of metals to practise on, each entry's text.
  metals(lexicon: Lexicon): string[];
}

export default function createPhotoCore(options?: object): Promise<PhotoCore>;
