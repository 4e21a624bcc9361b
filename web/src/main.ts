// SPDX-License-Identifier: GPL-3.0-or-later
// The bench in a browser: the page reads its controls, asks the core's one
// bench object for a step every 15 ms and shows what it returns, as the
// desktop's main window does. No rule of the bench lives here.
import createPhotoCore from './photo_core.mjs';
import type { Bench, FieldRange, Journal, Lexicon, PhotoCore, Readings } from './photo_core.mjs';
import { JournalStore } from './journal_store';
import { JournalView } from './journal_view';
import { PictureView } from './picture';

const kProgramVersion = '1.0.0';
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

// A local time with its UTC offset, as the journal keeps it.
function journalTime(d: Date): string {
  const two = (n: number) => String(n).padStart(2, '0');
  const offset = -d.getTimezoneOffset();
  const sign = offset >= 0 ? '+' : '-';
  const abs = Math.abs(offset);
  return (
    `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}T` +
    `${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}` +
    `${sign}${two(Math.floor(abs / 60))}:${two(abs % 60)}`
  );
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
  private readonly recordButton = byId<HTMLButtonElement>('record');
  private readonly view: JournalView;
  private guideStep = 0;
  // Tells the other tabs of the page that the journal changed.
  private readonly channel = new BroadcastChannel('photoeffect-journal');
  private shown: Readings | null = null;
  // Whether the rays on the canvas are those of the light on: the radio may be
  // checked without a change event (a script, an assistive tool's action), so
  // the tick compares.
  private raysLit = false;
  private holdsJournal = false;
  steps = 0;

  constructor(
    private readonly core: PhotoCore,
    private readonly lexicon: Lexicon,
    private readonly store: JournalStore,
    seed: string,
  ) {
    this.bench = new core.Bench(seed, lexicon);
    this.journal = new core.Journal(kProgramVersion, seed, lexicon);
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
    this.view = new JournalView(byId('journal-tables'), this.journal, core.benchTexts(lexicon));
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

  private keyDown(e: KeyboardEvent): void {
    if (e.key === 'F5') {
      e.preventDefault();
      this.say(this.bench.sentence(...this.settings()));
    } else if ((e.ctrlKey || e.metaKey) && (e.key === 'r' || e.key === 'R' || e.key === 'к' || e.key === 'К')) {
      e.preventDefault();
      void this.record();
    }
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
    const dialog = byId<HTMLDialogElement>('work-function-dialog');
    const field = byId<HTMLInputElement>('work-function');
    let draw = true;
    byId('set-work-function').addEventListener('click', () => {
      dialog.showModal();
      field.focus();
      field.select();
    });
    // No button answers Esc, so it leaves the dialog open.
    dialog.addEventListener('cancel', (e) => e.preventDefault());
    byId('work-function-ok').addEventListener('click', () => {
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
    const line = this.journal.startSeries();
    if (line !== '' && this.holdsJournal) {
      await this.store.append([line]);
      this.journalChanged();
    }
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
      if (read.ok) this.view.refresh(true);
    };
  }

  private journalChanged(): void {
    this.channel.postMessage('changed');
  }

  async loadJournal(lines: string[]): Promise<void> {
    if (lines.length > 0) {
      const read = this.journal.load(lines.join('\n') + '\n');
      if (!read.ok) this.status.textContent = read.error;
    } else if (this.holdsJournal) {
      await this.store.append([this.journal.headerLine()]);
    }
    this.view.refresh(true);
  }

  // Holds the journal for this tab, or says that another tab holds it.
  holdJournal(held: boolean, texts: { [key: string]: string }): void {
    this.holdsJournal = held;
    this.recordButton.disabled = !held;
    byId<HTMLButtonElement>('import-csv').disabled = !held;
    if (!held) {
      this.status.textContent = texts.otherTab;
      this.followJournal();
    }
  }

  private async record(): Promise<void> {
    if (!this.holdsJournal) return;
    const recorded = this.journal.record(journalTime(new Date()), ...this.settings(), this.bench);
    if (recorded.error !== undefined || recorded.line === undefined) {
      this.status.textContent = recorded.error ?? '';
      return;
    }
    try {
      await this.store.append([recorded.line]);
    } catch (error) {
      this.status.textContent = String(error);
      return;
    }
    // Said only once the point is committed.
    this.journalChanged();
    this.view.refresh(true);
    const text = this.core.benchTexts(this.lexicon).recordedPoint.replace('%1', String(recorded.number));
    this.status.textContent = text;
    this.say(text);
  }

  private wireJournal(): void {
    this.recordButton.addEventListener('click', () => void this.record());
    byId('export-csv').addEventListener('click', () => {
      const blob = new Blob([this.journal.csvBytes()], { type: 'text/csv;charset=utf-8' });
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = 'журнал.csv';
      a.click();
      URL.revokeObjectURL(a.href);
    });
    const file = byId<HTMLInputElement>('csv-file');
    byId('import-csv').addEventListener('click', () => file.click());
    file.addEventListener('change', async () => {
      const chosen = file.files?.[0];
      file.value = '';
      if (!chosen) return;
      await this.importCsv(new Uint8Array(await chosen.arrayBuffer()));
    });
    byId('print-report').addEventListener('click', () => window.print());
  }

  async importCsv(text: string | Uint8Array): Promise<boolean> {
    const read = this.journal.importCsv(text);
    if (!read.ok) {
      this.status.textContent = read.error;
      return false;
    }
    await this.store.replace(this.journal.fileText().split('\n').filter((l) => l !== ''));
    this.journalChanged();
    this.view.refresh(true);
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
  // A journal kept from an earlier visit goes on with its run's seed.
  const probe = new core.Journal(kProgramVersion, randomSeed(), lexicon);
  if (lines.length > 0) probe.load(lines.join('\n') + '\n');
  const page = new BenchPage(core, lexicon, store, probe.seed());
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
