// SPDX-License-Identifier: GPL-3.0-or-later
// The page's journal: its commands (record, delete, undo, redo, clear), its
// files (.journal and CSV), its store in IndexedDB and its tables, as the
// desktop's journal window and session have them. Every change goes through
// the core's journal and is written to the store before it is shown and said.
import type {
  Bench, BenchSettings, CommandTexts, Journal, Lexicon, Outcome, PhotoCore, PlotWords, SignatureField,
} from './photo_core.mjs';
import { journalFileName, journalTime } from './journal_time';
import { JournalStore } from './journal_store';
import { JournalView } from './journal_view';
import { byId, buttonText, download } from './page_dom';
import type { PageTexts } from './page_texts';
import { QuestionBox } from './question_box';
import { showReport } from './report_view';
import type { TeacherSeal } from './teacher_seal';

// What the journal tells the page around it: a command's outcome in words.
// The report's signature fields, by the ids of their inputs.
const kSignatureFields: SignatureField[] = ['student', 'group', 'conclusion'];

export interface JournalOutput {
  status(text: string): void;
  say(text: string): void;
  // The journal changed (the live view's plots of the journal follow).
  changed?(): void;
}

export class JournalPage {
  readonly journal: Journal;
  readonly question = new QuestionBox(byId<HTMLDialogElement>('question'));
  private readonly view: JournalView;
  private readonly commandTexts: CommandTexts;
  private readonly texts: PageTexts;
  private readonly plotWords: PlotWords;
  private readonly decimalSign: string;
  private readonly section = byId<HTMLElement>('journal');
  // The journal's buttons that change it: disabled in a tab that only shows it.
  private readonly editButtons = ['record', 'undo', 'redo', 'delete', 'clear', 'open-journal', 'import-csv'].map(
    (id) => byId<HTMLButtonElement>(id),
  );
  // Tells the other tabs of the page that the journal changed.
  private readonly channel = new BroadcastChannel('photoeffect-journal');
  private holdsJournal = false;
  // How many of the journal's events the store holds.
  private stored = 0;
  // The name the journal is saved under.
  fileName = '';
  // The teacher's seal of the work functions; none without a key.
  private seal: TeacherSeal | null = null;

  constructor(
    core: PhotoCore,
    lexicon: Lexicon,
    readonly store: JournalStore,
    seed: string,
    private readonly output: JournalOutput,
    // The bench and its settings now, for a record.
    private readonly bench: () => [Bench, BenchSettings],
  ) {
    this.journal = new core.Journal(seed, lexicon);
    this.commandTexts = core.commandTexts(lexicon);
    this.texts = core.benchTexts(lexicon);
    this.plotWords = core.plotTexts(lexicon);
    this.decimalSign = lexicon.decimalSign();
    this.view = new JournalView(byId('journal-tables'), this.journal, this.texts, this.plotWords,
                                this.decimalSign, () => this.updateCommands());
    this.view.onFitChoice = (row, inFit) =>
      void this.edit(() => this.journal.leaveOutOfFit(row.series, row.intensity, row.frequency, !inFit));
    this.wire();
  }

  get held(): boolean {
    return this.holdsJournal;
  }

  // Whether one of the journal's boxes is open.
  get modalOpen(): boolean {
    return this.question.open;
  }

  // Shows the journal section with the focus in it (Ctrl+J).
  focus(): void {
    this.section.scrollIntoView({ block: 'start' });
    this.section.focus({ preventScroll: true });
  }

  hasFocus(): boolean {
    return this.section.contains(document.activeElement);
  }

  // The journal window's keys, while the focus is in the journal.
  key(e: KeyboardEvent, ctrl: boolean, key: string): void {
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

  // A new series, after a change of the work function; with the teacher's
  // key, its work function sealed in it.
  async startSeries(metal = -1): Promise<void> {
    this.journal.startSeries();
    if (metal >= 0) this.journal.nameCathode(metal);
    if (this.seal) this.seal.sealCurrent(this.bench()[0], this.journal);
    if (this.holdsJournal && (await this.commit())) this.changed();
  }

  // Seals the work function for the series being recorded: at the start and
  // after another file came in (whose continuation is a new series).
  private async sealCurrent(): Promise<void> {
    if (!this.seal || !this.holdsJournal) return;
    this.seal.sealCurrent(this.bench()[0], this.journal);
    if (await this.commit()) this.changed();
  }

  // Seals every work function of this page from now on with the teacher's
  // key. A journal that goes on from an earlier visit goes on in a new
  // series: the work function of its last one, never kept, is gone.
  async sealWith(seal: TeacherSeal): Promise<void> {
    this.seal = seal;
    if (this.journal.pointCount() > 0) await this.startSeries();
    else await this.sealCurrent();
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
      this.output.status(String(error));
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
      this.output.status(String(error));
      return false;
    }
    this.stored = this.journal.eventCount();
    return true;
  }

  // A tab that only shows the journal reads it again when the holder says
  // it changed.
  private follow(): void {
    this.channel.onmessage = async () => {
      if (this.holdsJournal) return;
      const read = this.journal.load((await this.store.lines()).join('\n') + '\n');
      if (read.ok) this.refresh();
    };
  }

  private changed(): void {
    this.channel.postMessage('changed');
  }

  private refresh(): void {
    this.view.refresh();
    this.showSignature();
    this.updateCommands();
    this.output.changed?.();
  }

  // The signature's fields as the journal holds them (after an undo, say);
  // a field being edited keeps its text.
  private showSignature(): void {
    const signature = this.journal.signature();
    for (const field of kSignatureFields) {
      const input = byId<HTMLInputElement | HTMLTextAreaElement>(field);
      if (document.activeElement !== input) input.value = signature[field];
    }
  }

  async load(lines: string[]): Promise<void> {
    if (lines.length > 0) {
      const read = this.journal.load(lines.join('\n') + '\n');
      if (!read.ok) this.output.status(read.error);
      this.stored = this.journal.eventCount();
    } else if (this.holdsJournal) {
      await this.store.append([this.journal.headerLine().replace(/\n$/, '')]);
      this.stored = this.journal.eventCount();
    }
    this.fileName = (await this.store.fileName()) ?? '';
    if (this.fileName === '' && this.holdsJournal) await this.name(journalFileName(new Date()));
    this.refresh();
  }

  private async name(name: string): Promise<void> {
    this.fileName = name;
    await this.store.setFileName(name);
  }

  // Holds the journal for this tab, or says that another tab holds it.
  hold(held: boolean): void {
    this.holdsJournal = held;
    this.output.status(held ? this.commandTexts.shortcutsHint : this.texts.otherTab);
    if (!held) this.follow();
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
    for (const field of kSignatureFields) byId<HTMLInputElement | HTMLTextAreaElement>(field).readOnly = !held;
    byId<HTMLButtonElement>('export-csv').disabled = !has;
  }

  private showOutcome(outcome: { status?: string; spoken?: string }): void {
    if (outcome.status) this.output.status(outcome.status);
    if (outcome.spoken) this.output.say(outcome.spoken);
  }

  async record(): Promise<void> {
    if (!this.holdsJournal) return;
    const [bench, settings] = this.bench();
    const recorded = this.journal.record(journalTime(new Date()), settings, bench);
    if (recorded.error !== undefined) {
      this.output.status(recorded.error);
      return;
    }
    const saved = await this.commit();
    this.refresh();
    // Said only once the point is committed.
    if (!saved) return;
    this.changed();
    this.showOutcome(recorded);
  }

  // A change of the journal by `change` (through the core's journal):
  // written to the store before it is shown and said.
  private async edit(change: () => Outcome): Promise<Outcome | null> {
    if (!this.holdsJournal) return null;
    const outcome = change();
    if (!outcome.done) return null;
    const saved = await this.commit();
    this.refresh();
    if (!saved) return null;
    this.changed();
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
  async open(name: string, bytes: Uint8Array): Promise<boolean> {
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
    await this.name(name);
    await this.sealCurrent();
    this.changed();
    this.refresh();
    if (opened.warnings) await this.question.tell(title, opened.warnings);
    this.showOutcome(opened);
    return true;
  }

  // Puts the journal's report in the page, for printing.
  fillReport(): void {
    showReport(byId('report'), byId<HTMLStyleElement>('report-pages'), this.journal.report(journalTime(new Date())),
               this.plotWords, this.decimalSign);
  }

  // The journal file as the desktop writes it.
  fileText(): string {
    return this.journal.fileText();
  }

  private async saveJournal(): Promise<void> {
    const name = this.fileName || journalFileName(new Date());
    download(this.journal.fileText(), 'text/plain;charset=utf-8', name);
    this.showOutcome(this.journal.saved(name));
  }

  private wire(): void {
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
      download(this.journal.csvBytes(), 'text/csv;charset=utf-8', this.texts.csvFileName),
    );
    const chosenFile = (id: string, read: (file: File) => Promise<unknown>) => {
      const input = byId<HTMLInputElement>(id);
      input.addEventListener('change', async () => {
        const chosen = input.files?.[0];
        input.value = '';
        if (chosen) await read(chosen);
      });
    };
    chosenFile('journal-file', async (f) => this.open(f.name, new Uint8Array(await f.arrayBuffer())));
    chosenFile('csv-file', async (f) => this.importCsv(new Uint8Array(await f.arrayBuffer())));
    byId('import-csv').addEventListener('click', () => byId('csv-file').click());
    // Whatever prints the page (this button, Ctrl+P, the browser's menu)
    // prints the report of the journal as it is then.
    byId('print-report').addEventListener('click', () => window.print());
    window.addEventListener('beforeprint', () => this.fillReport());
    // A signature's field is written into the journal when it is left.
    for (const field of kSignatureFields) {
      const input = byId<HTMLInputElement | HTMLTextAreaElement>(field);
      input.addEventListener('change', () => void this.edit(() => this.journal.sign(field, input.value)));
    }
  }

  async importCsv(text: string | Uint8Array): Promise<boolean> {
    if (!this.holdsJournal) return false;
    const read = this.journal.importCsv(text);
    if (!read.ok) {
      this.output.status(read.error);
      return false;
    }
    if (!(await this.commitWhole())) return false;
    await this.name(journalFileName(new Date()));
    await this.sealCurrent();
    this.changed();
    this.refresh();
    return true;
  }

  // The CSV file as the page exports it, in base64 (for the tests).
  csvFile(): string {
    let binary = '';
    for (const byte of this.journal.csvBytes()) binary += String.fromCharCode(byte);
    return btoa(binary);
  }
}
