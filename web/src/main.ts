// SPDX-License-Identifier: GPL-3.0-or-later
// The bench in a browser: the page reads its controls, asks the core's one
// bench object for a step every 15 ms and shows what it returns, as the
// desktop's main window does. No rule of the bench lives here.
import createPhotoCore from './photo_core.mjs';
import type { Bench, CommandTexts, FieldRange, Journal, Lexicon, Outcome, PhotoCore, Readings } from './photo_core.mjs';
import { JournalStore } from './journal_store';
import { JournalView } from './journal_view';
import { PictureView } from './picture';
import { QuestionBox } from './question_box';
import { SliderDrag } from './slider_drag';

const kTickMs = 15;
// The slider indicator's top and height in picture pixels: the desktop
// window's designed indicator (2 x 20 px in a 512 px wide view of the 850 px
// picture) taken back to the picture's scale, across the slider's rail and
// into the rheostat.
const kIndicatorTop = 440;
const kIndicatorHeight = 33;

function byId<T extends HTMLElement>(id: string): T {
  const e = document.getElementById(id);
  if (!e) throw new Error(`the page has no #${id}`);
  return e as T;
}

function two(n: number): string {
  return String(n).padStart(2, '0');
}

// A local time with its UTC offset, as the desktop's journal keeps it (ISO
// 8601, "Z" for UTC itself): "2026-12-22T10:15:03+03:00".
function journalTime(d: Date): string {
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
function journalFileName(d: Date): string {
  return (
    `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}_` +
    `${two(d.getHours())}-${two(d.getMinutes())}-${two(d.getSeconds())}.journal`
  );
}

// A command's name as a button shows it: without the "&" of its menu letter.
function buttonText(command: string): string {
  return command.replace(/&(.)/g, '$1');
}

// Offers `bytes` to the browser to save as `name`.
function download(bytes: BlobPart, type: string, name: string): void {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([bytes], { type }));
  a.download = name;
  a.click();
  // Not at once: the browser may still be reading it.
  window.setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}

function randomSeed(): string {
  const words = new Uint32Array(2);
  crypto.getRandomValues(words);
  return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
}

// A field of the bench, as the desktop's spin edit behaves: its value is
// its text read as a signed decimal integer, or the minimum when the text is
// no 32-bit integer. A typed value counts as it stands; leaving the field
// holds an integer to the range (a text that is no number stays). Up and
// Down step by 1, PageUp and PageDown by the page step, held to the range.
// Typing takes only digits, signs and the decimal separator; a paste is not
// filtered. A value set while the focus is elsewhere (an assistive tool's
// SetValue, which Chromium passes on as an input event) is held to the range
// at once, since no blur will come to hold it.
class Field {
  constructor(
    readonly input: HTMLInputElement,
    private readonly range: FieldRange,
    onChange: () => void,
  ) {
    input.setAttribute('role', 'spinbutton');
    input.setAttribute('aria-valuemin', String(range.minimum));
    input.setAttribute('aria-valuemax', String(range.maximum));
    input.addEventListener('input', () => {
      if (document.activeElement !== input && this.integer() !== null) this.set(this.value());
      this.showValue();
      onChange();
    });
    input.addEventListener('blur', () => {
      if (this.integer() === null) return;
      const before = this.input.value;
      this.set(this.value());
      if (this.input.value !== before) onChange();
    });
    input.addEventListener('beforeinput', (e) => {
      if (e.inputType === 'insertText' && e.data !== null && !/^[0-9+\-,]*$/.test(e.data)) e.preventDefault();
      if (e.inputType === 'insertLineBreak') e.preventDefault();
    });
    input.addEventListener('keydown', (e) => {
      const steps: { [key: string]: number } = {
        ArrowUp: range.step,
        ArrowDown: -range.step,
        PageUp: range.pageStep,
        PageDown: -range.pageStep,
      };
      const step = steps[e.key];
      if (step === undefined) return;
      e.preventDefault();
      this.set(this.value() + step);
      onChange();
    });
  }

  // The text as a 32-bit integer, or null.
  private integer(): number | null {
    const text = this.input.value;
    if (!/^[+-]?[0-9]+$/.test(text)) return null;
    const n = Number(text);
    return n >= -2147483648 && n <= 2147483647 ? n : null;
  }

  value(): number {
    return this.integer() ?? this.range.minimum;
  }

  set(n: number): void {
    this.input.value = String(Math.max(this.range.minimum, Math.min(this.range.maximum, n)));
    this.showValue();
  }

  private showValue(): void {
    this.input.setAttribute('aria-valuenow', String(this.value()));
  }
}

class BenchPage {
  private readonly bench: Bench;
  private readonly journal: Journal;
  private readonly picture: PictureView;
  private readonly intensity: Field;
  private readonly frequency: Field;
  private readonly slider: Field;
  private readonly lightOn = byId<HTMLInputElement>('light-on');
  private readonly voltmeter = byId<HTMLElement>('voltmeter');
  private readonly microammeter = byId<HTMLElement>('microammeter');
  private readonly photonEnergy = byId<HTMLOutputElement>('photon-energy');
  private readonly indicator = byId<HTMLElement>('slider-indicator');
  private readonly live = byId<HTMLElement>('live');
  private readonly status = byId<HTMLElement>('status');
  private readonly guideBox = byId<HTMLElement>('guide-box');
  private readonly guideNext = byId<HTMLButtonElement>('guide-next');
  private readonly workFunctionDialog = byId<HTMLDialogElement>('work-function-dialog');
  private readonly journalSection = byId<HTMLElement>('journal');
  private readonly question = new QuestionBox(byId<HTMLDialogElement>('question'));
  private readonly view: JournalView;
  private readonly commandTexts: CommandTexts;
  // The journal's buttons that change it: disabled in a tab that only shows it.
  private readonly editButtons = ['record', 'undo', 'redo', 'delete', 'clear', 'open-journal', 'import-csv'].map(
    (id) => byId<HTMLButtonElement>(id),
  );
  private guideStep = 0;
  // Tells the other tabs of the page that the journal changed.
  private readonly channel = new BroadcastChannel('photoeffect-journal');
  private shown: Readings | null = null;
  // Whether the rays on the canvas are those of the light on: the radio may be
  // checked without a change event (a script, an assistive tool's action), so
  // the tick compares.
  private raysLit = false;
  private holdsJournal = false;
  // How many of the journal's events the store holds.
  private stored = 0;
  // The name the journal is saved under.
  private fileName = '';
  steps = 0;

  constructor(
    private readonly core: PhotoCore,
    private readonly lexicon: Lexicon,
    private readonly store: JournalStore,
    seed: string,
  ) {
    this.bench = new core.Bench(seed, lexicon);
    this.journal = new core.Journal(seed, lexicon);
    this.commandTexts = core.commandTexts(lexicon);
    const geometry = core.pictureGeometry();
    this.picture = new PictureView(byId('picture'), geometry, 'apparatus.svg');
    const ranges = core.ranges();
    const onLight = () => this.lightChanged();
    this.intensity = new Field(byId('intensity'), ranges.intensity, onLight);
    this.frequency = new Field(byId('frequency'), ranges.frequency, () => {
      this.lightChanged();
      this.showPhotonEnergy();
    });
    this.slider = new Field(byId('slider'), ranges.slider, () => this.placeIndicator());
    this.intensity.set(50);
    this.frequency.set(300);
    this.slider.set(0);
    for (const id of ['light-on', 'light-off']) byId(id).addEventListener('change', onLight);
    new SliderDrag(
      this.indicator,
      byId('picture-frame'),
      geometry.width,
      () => core.indicatorLeft(this.slider.value()),
      (left) => core.sliderForIndicatorLeft(left),
      (position) => {
        this.slider.set(position);
        this.placeIndicator();
      },
    );
    this.view = new JournalView(byId('journal-tables'), this.journal, core.benchTexts(lexicon), () =>
      this.updateCommands(),
    );
    this.wireGuide();
    this.wireDialog();
    this.wireJournal();
    this.placeReadouts(geometry.voltmeter, this.voltmeter, geometry.width, geometry.height);
    this.placeReadouts(geometry.ammeter, this.microammeter, geometry.width, geometry.height);
    this.placeIndicator();
    this.showPhotonEnergy();
    new ResizeObserver(() => void this.resize()).observe(byId('picture'));
    document.addEventListener('keydown', (e) => this.keyDown(e));
  }

  settings(): [number, number, number, boolean] {
    return [this.intensity.value(), this.frequency.value(), this.slider.value(), this.lightOn.checked];
  }

  async resize(): Promise<void> {
    await this.picture.resize();
    const box = byId('picture').getBoundingClientRect();
    byId('picture-frame').style.setProperty('--picture-scale', String(box.width / 850));
    this.bench.pictureRedrawn();
    this.lightChanged();
  }

  start(): void {
    window.setInterval(() => this.tick(), kTickMs);
  }

  tick(): void {
    if (this.lightOn.checked !== this.raysLit) this.lightChanged();
    const readings = this.bench.step(...this.settings());
    this.steps += 1;
    if (!this.shown || this.shown.voltmeterText !== readings.voltmeterText)
      this.voltmeter.textContent = readings.voltmeterText;
    if (!this.shown || this.shown.microammeterText !== readings.microammeterText)
      this.microammeter.textContent = readings.microammeterText;
    this.shown = readings;
    this.picture.drawCommands(this.bench);
  }

  private lightChanged(): void {
    const [intensity, frequency, , lightOn] = this.settings();
    this.raysLit = lightOn;
    this.bench.rays(intensity, frequency, lightOn);
    this.picture.drawCommands(this.bench);
  }

  private showPhotonEnergy(): void {
    this.photonEnergy.value = this.bench.readingsFor(...this.settings()).photonEnergyText;
  }

  private placeReadouts(box: { left: number; top: number; right: number; bottom: number },
                        e: HTMLElement, width: number, height: number): void {
    e.style.left = `${(((box.left + box.right) / 2) / width) * 100}%`;
    e.style.top = `${(((box.top + box.bottom) / 2) / height) * 100}%`;
  }

  private placeIndicator(): void {
    const g = this.core.pictureGeometry();
    const left = this.core.indicatorLeft(this.slider.value());
    this.indicator.hidden = left < 0;
    if (left >= 0) {
      this.indicator.style.left = `${(left / g.width) * 100}%`;
      this.indicator.style.top = `${(kIndicatorTop / g.height) * 100}%`;
      this.indicator.style.height = `${(kIndicatorHeight / g.height) * 100}%`;
    }
  }

  private say(text: string): void {
    // A change of the text is what a polite live region announces.
    this.live.textContent = '';
    window.setTimeout(() => (this.live.textContent = text), 50);
  }

  private showOutcome(outcome: { status?: string; spoken?: string }): void {
    if (outcome.status) this.status.textContent = outcome.status;
    if (outcome.spoken) this.say(outcome.spoken);
  }

  // Whether a modal box is open: then, as on the desktop, the bench and the
  // journal take no key.
  private modalOpen(): boolean {
    return this.workFunctionDialog.open || this.question.open;
  }

  private keyDown(e: KeyboardEvent): void {
    const ctrl = e.ctrlKey || e.metaKey;
    // The letter's key, whatever the keyboard's layout (Ctrl+R is Ctrl+К in
    // a Russian one).
    const key = e.code.startsWith('Key') ? e.code.slice(3).toLowerCase() : '';
    const recordKey = ctrl && !e.shiftKey && !e.altKey && key === 'r';
    if (this.modalOpen()) {
      // Nor does the browser reload the page under the box.
      if (e.key === 'F5' || recordKey) e.preventDefault();
      return;
    }
    if (e.key === 'F5') {
      e.preventDefault();
      this.say(this.bench.sentence(...this.settings()));
    } else if (recordKey) {
      e.preventDefault();
      void this.record();
    } else if (ctrl && !e.shiftKey && !e.altKey && key === 'j') {
      // The journal, which the desktop shows in its own window.
      e.preventDefault();
      this.journalSection.scrollIntoView({ block: 'start' });
      this.journalSection.focus({ preventScroll: true });
    } else if (this.journalSection.contains(document.activeElement)) {
      this.journalKey(e, ctrl, key);
    }
  }

  // The journal window's keys, while the focus is in the journal.
  private journalKey(e: KeyboardEvent, ctrl: boolean, key: string): void {
    const plain = ctrl && !e.shiftKey && !e.altKey;
    let command: (() => Promise<void>) | null = null;
    if (ctrl && !e.altKey && key === 'z') command = e.shiftKey ? () => this.redo() : () => this.undo();
    else if (plain && key === 'o') command = () => this.chooseJournal();
    else if (plain && key === 's') command = () => this.saveJournal();
    else if (e.key === 'Delete' && !ctrl && !e.shiftKey && !e.altKey) command = () => this.deleteSelected();
    if (!command) return;
    e.preventDefault();
    void command();
  }

  private wireGuide(): void {
    const show = (screen: { stepNo: number; nextEnabled: boolean; text: string }) => {
      this.guideStep = screen.stepNo;
      this.guideNext.disabled = !screen.nextEnabled;
      this.guideBox.textContent = screen.text;
      this.say(screen.text);
    };
    byId('guide-start').addEventListener('click', () => show(this.core.guideStart(this.lexicon)));
    this.guideNext.addEventListener('click', () => show(this.core.guideNext(this.lexicon, this.guideStep)));
  }

  private wireDialog(): void {
    const dialog = this.workFunctionDialog;
    const field = byId<HTMLInputElement>('work-function');
    const ok = byId<HTMLButtonElement>('work-function-ok');
    let draw = true;
    byId('set-work-function').addEventListener('click', () => {
      dialog.showModal();
      field.focus();
      field.select();
    });
    // No button answers Esc, so it leaves the dialog open (the key is taken
    // here as well, or the browser would close the dialog at a second Esc).
    dialog.addEventListener('cancel', (e) => e.preventDefault());
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') e.preventDefault();
    });
    // Enter in the field is OK, the default button.
    field.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.isComposing) return;
      e.preventDefault();
      ok.click();
    });
    ok.addEventListener('click', () => {
      draw = false;
      dialog.close();
    });
    byId('work-function-draw').addEventListener('click', () => {
      draw = true;
      dialog.close();
    });
    dialog.addEventListener('close', () => {
      const typed = draw ? null : this.core.parseWorkFunction(field.value);
      if (typed !== null) this.bench.setWorkFunction(typed);
      else this.bench.drawWorkFunction();
      draw = true;
      void this.startSeries();
      void this.store.setWorkFunction(this.bench.workFunction());
      byId('set-work-function').focus();
    });
  }

  private async startSeries(): Promise<void> {
    this.journal.startSeries();
    if (this.holdsJournal && (await this.commit())) this.journalChanged();
  }

  // Writes every event the store does not hold yet; false, with the reason
  // on the status line, when the store did not take them (they stay in the
  // journal, and the next write takes them too).
  private async commit(): Promise<boolean> {
    const lines = this.journal.eventLines(this.stored).map((l) => l.replace(/\n$/, ''));
    if (lines.length === 0) return true;
    try {
      await this.store.append(lines);
    } catch (error) {
      this.status.textContent = String(error);
      return false;
    }
    this.stored += lines.length;
    return true;
  }

  // Writes the whole journal in place of what the store held.
  private async commitWhole(): Promise<boolean> {
    const lines = this.journal.fileText().split('\n').filter((l) => l !== '');
    try {
      await this.store.replace(lines);
    } catch (error) {
      this.status.textContent = String(error);
      return false;
    }
    this.stored = this.journal.eventCount();
    return true;
  }

  // The work function kept from an earlier visit, or this bench's first.
  async restoreWorkFunction(): Promise<void> {
    const kept = await this.store.workFunction();
    if (kept !== null) this.bench.setWorkFunction(kept);
    else if (this.holdsJournal) await this.store.setWorkFunction(this.bench.workFunction());
  }

  // A tab that only shows the journal reads it again when the holder says
  // it changed.
  private followJournal(): void {
    this.channel.onmessage = async () => {
      if (this.holdsJournal) return;
      const read = this.journal.load((await this.store.lines()).join('\n') + '\n');
      if (read.ok) this.refreshJournal(true);
    };
  }

  private journalChanged(): void {
    this.channel.postMessage('changed');
  }

  private refreshJournal(followLatest: boolean): void {
    this.view.refresh(followLatest);
    this.updateCommands();
  }

  async loadJournal(lines: string[]): Promise<void> {
    if (lines.length > 0) {
      const read = this.journal.load(lines.join('\n') + '\n');
      if (!read.ok) this.status.textContent = read.error;
      this.stored = this.journal.eventCount();
    } else if (this.holdsJournal) {
      await this.store.append([this.journal.headerLine().replace(/\n$/, '')]);
      this.stored = this.journal.eventCount();
    }
    this.fileName = (await this.store.fileName()) ?? '';
    if (this.fileName === '' && this.holdsJournal) await this.nameJournal(journalFileName(new Date()));
    this.refreshJournal(true);
  }

  private async nameJournal(name: string): Promise<void> {
    this.fileName = name;
    await this.store.setFileName(name);
  }

  // Holds the journal for this tab, or says that another tab holds it.
  holdJournal(held: boolean, texts: { [key: string]: string }): void {
    this.holdsJournal = held;
    this.status.textContent = held ? this.commandTexts.shortcutsHint : texts.otherTab;
    if (!held) this.followJournal();
    this.updateCommands();
  }

  // Enables the journal's commands as the desktop's window does.
  private updateCommands(): void {
    const held = this.holdsJournal;
    const has = this.journal.pointCount() > 0;
    const state: { [id: string]: boolean } = {
      record: held,
      undo: held && this.journal.canUndo(),
      redo: held && this.journal.canRedo(),
      delete: held && this.view.selection.list().length > 0,
      clear: held && has,
      'open-journal': held,
      'import-csv': held,
    };
    for (const button of this.editButtons) button.disabled = !state[button.id];
    byId<HTMLButtonElement>('export-csv').disabled = !has;
  }

  private async record(): Promise<void> {
    if (!this.holdsJournal) return;
    const recorded = this.journal.record(journalTime(new Date()), ...this.settings(), this.bench);
    if (recorded.error !== undefined) {
      this.status.textContent = recorded.error;
      return;
    }
    const saved = await this.commit();
    this.refreshJournal(true);
    // Said only once the point is committed.
    if (!saved) return;
    this.journalChanged();
    this.showOutcome(recorded);
  }

  // A change of the journal by `change` (through the core's journal):
  // written to the store before it is shown and said.
  private async edit(change: () => Outcome, followLatest = false): Promise<Outcome | null> {
    if (!this.holdsJournal) return null;
    const outcome = change();
    if (!outcome.done) return null;
    const saved = await this.commit();
    this.refreshJournal(followLatest);
    if (!saved) return null;
    this.journalChanged();
    this.showOutcome(outcome);
    return outcome;
  }

  private async undo(): Promise<void> {
    await this.edit(() => this.journal.undo());
  }

  private async redo(): Promise<void> {
    await this.edit(() => this.journal.redo());
  }

  // Deletes the points checked in the tables; with none checked, the point
  // of the row whose box has the focus. The focus goes to the row that takes
  // the first deleted row's place.
  private async deleteSelected(): Promise<void> {
    if (!this.holdsJournal) return;
    const focused = document.activeElement;
    const onRow = focused instanceof HTMLInputElement && focused.classList.contains('point-box');
    let numbers = this.view.selection.list();
    if (numbers.length === 0 && onRow && focused.dataset.number) numbers = [Number(focused.dataset.number)];
    if (numbers.length === 0) return;
    const kind = onRow ? (focused.dataset.kind ?? 'points') : 'points';
    const rows = kind === 'curve'
      ? [...document.querySelectorAll<HTMLInputElement>('.point-box[data-kind="curve"]')].map((b) => Number(b.dataset.number))
      : this.journal.pointNumbers();
    const first = Math.min(...numbers.map((n) => rows.indexOf(n)).filter((i) => i >= 0));
    if (focused instanceof HTMLElement) focused.blur();
    if (await this.edit(() => this.journal.remove(numbers))) this.view.focusRow(kind, Number.isFinite(first) ? first : 0);
  }

  private async askClear(): Promise<void> {
    if (!this.holdsJournal || this.journal.pointCount() === 0) return;
    if (await this.question.ask(this.journal.clearQuestion())) await this.edit(() => this.journal.clear());
  }

  private async chooseJournal(): Promise<void> {
    if (this.holdsJournal) byId<HTMLInputElement>('journal-file').click();
  }

  // Opens a journal file as the desktop does: this run goes on with it in a
  // new series, and the store holds it in place of the page's journal, which
  // is asked about first when it has points.
  async openJournal(name: string, bytes: Uint8Array): Promise<boolean> {
    if (!this.holdsJournal) return false;
    if (this.journal.pointCount() > 0 && !(await this.question.ask(this.journal.replaceQuestion(name))))
      return false;
    const opened = this.journal.open(bytes, name);
    const title = this.commandTexts.openTitle;
    if (!opened.ok) {
      await this.question.tell(title, opened.error ?? '');
      return false;
    }
    if (!(await this.commitWhole())) return false;
    await this.nameJournal(name);
    this.journalChanged();
    this.refreshJournal(true);
    if (opened.warnings) await this.question.tell(title, opened.warnings);
    this.showOutcome(opened);
    return true;
  }

  // The journal file as the desktop writes it.
  journalFile(): string {
    return this.journal.fileText();
  }

  private async saveJournal(): Promise<void> {
    const name = this.fileName || journalFileName(new Date());
    download(this.journal.fileText(), 'text/plain;charset=utf-8', name);
    this.showOutcome(this.journal.saved(name));
  }

  private wireJournal(): void {
    const commands: [string, string, () => Promise<void>][] = [
      ['undo', this.commandTexts.undo, () => this.undo()],
      ['redo', this.commandTexts.redo, () => this.redo()],
      ['delete', this.commandTexts.remove, () => this.deleteSelected()],
      ['clear', this.commandTexts.clear, () => this.askClear()],
      ['open-journal', this.commandTexts.open, () => this.chooseJournal()],
      ['save-journal', this.commandTexts.save, () => this.saveJournal()],
    ];
    for (const [id, text, command] of commands) {
      const button = byId<HTMLButtonElement>(id);
      button.textContent = buttonText(text);
      button.addEventListener('click', () => void command());
    }
    byId('record').addEventListener('click', () => void this.record());
    byId('export-csv').addEventListener('click', () =>
      download(this.journal.csvBytes(), 'text/csv;charset=utf-8', 'журнал.csv'),
    );
    const chosenFile = (id: string, read: (file: File) => Promise<unknown>) => {
      const input = byId<HTMLInputElement>(id);
      input.addEventListener('change', async () => {
        const chosen = input.files?.[0];
        input.value = '';
        if (chosen) await read(chosen);
      });
    };
    chosenFile('journal-file', async (f) => this.openJournal(f.name, new Uint8Array(await f.arrayBuffer())));
    chosenFile('csv-file', async (f) => this.importCsv(new Uint8Array(await f.arrayBuffer())));
    byId('import-csv').addEventListener('click', () => byId('csv-file').click());
    byId('print-report').addEventListener('click', () => window.print());
  }

  async importCsv(text: string | Uint8Array): Promise<boolean> {
    if (!this.holdsJournal) return false;
    const read = this.journal.importCsv(text);
    if (!read.ok) {
      this.status.textContent = read.error;
      return false;
    }
    if (!(await this.commitWhole())) return false;
    await this.nameJournal(journalFileName(new Date()));
    this.journalChanged();
    this.refreshJournal(true);
    return true;
  }

  // The CSV file as the page exports it, in base64 (for the tests).
  csvFile(): string {
    let binary = '';
    for (const byte of this.journal.csvBytes()) binary += String.fromCharCode(byte);
    return btoa(binary);
  }
}

function applyTexts(texts: { [key: string]: string }): void {
  document.title = texts.windowTitle;
  for (const e of document.querySelectorAll<HTMLElement>('[data-text]'))
    e.textContent = texts[e.dataset.text ?? ''] ?? '';
  for (const e of document.querySelectorAll<HTMLElement>('[data-label]'))
    e.setAttribute('aria-label', texts[e.dataset.label ?? ''] ?? '');
  for (const e of document.querySelectorAll<HTMLElement>('[data-title]'))
    e.title = texts[e.dataset.title ?? ''] ?? '';
  for (const e of document.querySelectorAll<HTMLElement>('[data-description]'))
    e.setAttribute('aria-description', texts[e.dataset.description ?? ''] ?? '');
}

async function main(): Promise<void> {
  const core = await createPhotoCore();
  // The page speaks the bench's own Russian.
  const lexicon = new core.Lexicon();
  const texts = { ...core.benchTexts(lexicon), otherTab: '' };
  applyTexts(texts);
  const store = await JournalStore.open();
  const lines = await store.lines();
  // A journal kept from an earlier visit goes on with the seed of the run
  // that records into it.
  const probe = new core.Journal(randomSeed(), lexicon);
  if (lines.length > 0) probe.load(lines.join('\n') + '\n');
  const page = new BenchPage(core, lexicon, store, probe.runSeed());
  probe.delete();
  (window as unknown as { photoPage: BenchPage }).photoPage = page;

  // One tab writes the journal; another sees it and says who holds it.
  const held = await new Promise<boolean>((resolve) => {
    if (!('locks' in navigator)) {
      resolve(true);
      return;
    }
    void navigator.locks.request('photoeffect-journal', { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock === null ? undefined : new Promise<void>(() => {});
    });
  });
  texts.otherTab = byId('other-tab-text').textContent ?? '';
  page.holdJournal(held, texts);
  await page.loadJournal(held ? lines : await store.lines());
  await page.restoreWorkFunction();
  await page.resize();
  page.start();
  document.body.dataset.ready = 'true';

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    void navigator.serviceWorker.register('sw.js');
}

void main();
