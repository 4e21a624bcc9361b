// SPDX-License-Identifier: GPL-3.0-or-later
// The bench on the page: it reads its controls, asks the core's one bench
// object for a step every 15 ms and shows what it returns, as the desktop's
// main window does; the guide, the work-function dialog and the keys that
// act on the whole page. No rule of the bench lives here.
import type { Bench, BenchSettings, Lexicon, PhotoCore, Readings } from './photo_core.mjs';
import type { ClassroomSettings } from './classroom';
import { Field } from './field';
import { JournalPage } from './journal_page';
import { JournalStore } from './journal_store';
import { LiveView } from './live_view';
import { MetalChoice } from './metal_choice';
import { byId } from './page_dom';
import { PauseControl } from './pause_control';
import { PictureView } from './picture';
import { SliderDrag } from './slider_drag';
import type { TeacherSeal } from './teacher_seal';

const kTickMs = 15;

export class BenchPage {
  readonly bench: Bench;
  readonly journalPage: JournalPage;
  readonly picture: PictureView;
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
  // Beyond the desktop's designed window, as on the desktop: the pause and
  // step, the wavelength, the metals to practise on, the live curve.
  private readonly pause: PauseControl;
  private readonly liveView: LiveView;
  private readonly metals: MetalChoice;
  private readonly wavelength = byId<HTMLOutputElement>('wavelength');
  private readonly cathode = byId<HTMLElement>('cathode');
  private guideStep = 0;
  // Whether the work function is sealed for the teacher (then never kept).
  private sealed = false;
  private shown: Readings | null = null;
  // Whether the rays on the canvas are those of the light on: the radio may be
  // checked without a change event (a script, an assistive tool's action), so
  // the tick compares.
  private raysLit = false;
  steps = 0;

  constructor(
    private readonly core: PhotoCore,
    private readonly lexicon: Lexicon,
    private readonly store: JournalStore,
    seed: string,
    classroom: ClassroomSettings,
  ) {
    this.bench = new core.Bench(seed, lexicon);
    this.bench.setLiveCurveOn(classroom.liveCurve);
    this.journalPage = new JournalPage(
      core,
      lexicon,
      store,
      seed,
      {
        status: (text) => (this.status.textContent = text),
        say: (text) => this.say(text),
        changed: () => this.liveView?.journalChange(),
      },
      () => [this.bench, this.settings()],
    );
    const geometry = core.pictureGeometry();
    this.picture = new PictureView(byId('picture'), geometry, core.CanvasOp, byId<HTMLImageElement>('artwork'));
    const ranges = core.ranges();
    const sign = lexicon.decimalSign();
    const onLight = () => this.lightChanged();
    this.intensity = new Field(byId('intensity'), core, ranges.intensity, sign, onLight);
    this.frequency = new Field(byId('frequency'), core, ranges.frequency, sign, () => {
      this.lightChanged();
      this.showPhotonEnergy();
    });
    this.slider = new Field(byId('slider'), core, ranges.slider, sign, () => this.placeIndicator());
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
    const texts = core.benchTexts(lexicon);
    this.pause = new PauseControl(this.bench, texts, byId('pause'), byId('step'), byId('paused-label'), {
      settings: () => this.settings(),
      stepped: (readings) => this.showStep(readings),
      status: (text) => (this.status.textContent = text),
      say: (text) => this.say(text),
    });
    this.liveView = new LiveView(byId('live-view'), this.bench, this.journalPage.journal, texts,
                                 lexicon.decimalSign());
    this.metals = new MetalChoice(byId('metal-list'), byId('metal-choose'), byId('metal-label'),
                                  core.metals(lexicon), texts, () => this.workFunctionDialog.close());
    byId('frequency').title = texts.rayColoursNote;
    this.wavelength.title = texts.rayColoursNote;
    this.wireGuide();
    this.wireDialog();
    this.placeReadouts(geometry.voltmeter, this.voltmeter, geometry.width, geometry.height);
    this.placeReadouts(geometry.ammeter, this.microammeter, geometry.width, geometry.height);
    this.placeIndicator();
    this.showPhotonEnergy();
    new ResizeObserver(() => void this.resize()).observe(byId('picture'));
    document.addEventListener('keydown', (e) => this.keyDown(e));
  }

  // What the page's tests read and drive.
  get journal() {
    return this.journalPage.journal;
  }
  get fileName(): string {
    return this.journalPage.fileName;
  }
  journalFile(): string {
    return this.journalPage.fileText();
  }
  importCsv(text: string | Uint8Array): Promise<boolean> {
    return this.journalPage.importCsv(text);
  }
  csvFile(): string {
    return this.journalPage.csvFile();
  }

  settings(): BenchSettings {
    return {
      intensity: this.intensity.value(),
      frequency: this.frequency.value(),
      sliderPosition: this.slider.value(),
      lightOn: this.lightOn.checked,
    };
  }

  async resize(): Promise<void> {
    await this.picture.resize();
    const box = byId('picture').getBoundingClientRect();
    byId('picture-frame').style.setProperty('--picture-scale', String(box.width / 850));
    this.bench.pictureRedrawn();
    this.lightChanged();
  }

  // Shows the first tick's readings at once, then ticks every 15 ms.
  start(): void {
    this.tick();
    window.setInterval(() => this.tick(), kTickMs);
  }

  tick(): void {
    if (this.lightOn.checked !== this.raysLit) this.lightChanged();
    this.showStep(this.bench.step(this.settings()));
    this.steps += 1;
    this.liveView.tick();
  }

  // A step's readings on the meters, and its drawing.
  private showStep(readings: Readings): void {
    if (!this.shown || this.shown.voltmeterText !== readings.voltmeterText)
      this.voltmeter.textContent = readings.voltmeterText;
    if (!this.shown || this.shown.microammeterText !== readings.microammeterText)
      this.microammeter.textContent = readings.microammeterText;
    this.shown = readings;
    this.picture.drawCommands(this.bench);
  }

  private lightChanged(): void {
    const settings = this.settings();
    this.raysLit = settings.lightOn;
    this.bench.rays(settings);
    this.picture.drawCommands(this.bench);
  }

  private showPhotonEnergy(): void {
    this.photonEnergy.value = this.bench.readingsFor(this.settings()).photonEnergyText;
    this.wavelength.value = this.core.wavelengthText(this.lexicon, this.frequency.value());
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
      this.indicator.style.top = `${(g.indicatorTop / g.height) * 100}%`;
      this.indicator.style.height = `${(g.indicatorHeight / g.height) * 100}%`;
    }
  }

  private say(text: string): void {
    // A change of the text is what a polite live region announces.
    this.live.textContent = '';
    window.setTimeout(() => (this.live.textContent = text), 50);
  }

  // Whether a modal box is open: then, as on the desktop, the bench and the
  // journal take no key.
  private modalOpen(): boolean {
    return this.workFunctionDialog.open || this.journalPage.modalOpen;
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
    if (this.pause.keyDown(e)) return;
    if (e.key === 'F5') {
      e.preventDefault();
      this.say(this.bench.sentence(this.settings()));
    } else if (recordKey) {
      e.preventDefault();
      void this.journalPage.record();
    } else if (ctrl && !e.shiftKey && !e.altKey && key === 'j') {
      // The journal, which the desktop shows in its own window.
      e.preventDefault();
      this.journalPage.focus();
    } else if (this.journalPage.hasFocus()) {
      this.journalPage.key(e, ctrl, key);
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
      const metal = this.metals.take();
      const typed = draw || metal >= 0 ? null : this.core.parseWorkFunction(field.value);
      // Sealed, the typed text is forgotten once read, as on the desktop.
      if (this.sealed) field.value = '';
      if (metal >= 0) this.bench.setMetal(metal);
      else if (typed !== null) this.bench.setWorkFunction(typed);
      else this.bench.drawWorkFunction();
      this.cathode.textContent = this.bench.cathodeText();
      this.cathode.hidden = metal < 0;
      draw = true;
      void this.journalPage.startSeries(this.bench.metal());
      if (!this.sealed) void this.store.setWorkFunction(this.bench.workFunction());
      byId('set-work-function').focus();
    });
  }

  // With the teacher's key: the work functions drawn from the browser's
  // random source and sealed into the journal, none kept in the store (one
  // kept from a visit before the key came is forgotten); `note` says so.
  async sealWith(seal: TeacherSeal, note: string): Promise<void> {
    this.sealed = true;
    seal.sealFrom(this.bench);
    byId('seal-note').textContent = note;
    if (this.journalPage.held) await this.store.forgetWorkFunction();
    await this.journalPage.sealWith(seal);
  }

  // Says why the teacher's key beside the page does not read.
  keyUnread(note: string): void {
    byId('seal-note').textContent = note;
  }

  // The work function kept from an earlier visit, or this bench's first.
  async restoreWorkFunction(): Promise<void> {
    if (this.sealed) return;
    const kept = await this.store.workFunction();
    if (kept !== null) this.bench.setWorkFunction(kept);
    else if (this.journalPage.held) await this.store.setWorkFunction(this.bench.workFunction());
  }

  // Holds the journal for this tab, or says that another tab holds it.
  holdJournal(held: boolean): void {
    this.journalPage.hold(held);
  }
}
