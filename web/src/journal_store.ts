// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's lines in IndexedDB, as the desktop keeps them in its file:
// the header line, then one line per event. A change is committed (the
// transaction complete, with strict durability) before the call resolves,
// so the page says "recorded" only for a point that a reload, a closed tab
// or a crashed browser keeps.

const kDatabase = 'photoeffect';
const kLines = 'journalLines';
const kBench = 'bench';

function done(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new Error('the journal was not saved'));
  });
}

export class JournalStore {
  private constructor(private readonly db: IDBDatabase) {}

  static open(): Promise<JournalStore> {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = () => {
        request.result.createObjectStore(kLines, { autoIncrement: true });
        request.result.createObjectStore(kBench);
      };
      request.onsuccess = () => resolve(new JournalStore(request.result));
      request.onerror = () => reject(request.error);
    });
  }

  private transaction(mode: IDBTransactionMode, store = kLines): IDBTransaction {
    return this.db.transaction(store, mode, { durability: 'strict' });
  }

  // A value of the bench kept under `key`, or undefined.
  private async value(key: string): Promise<unknown> {
    const transaction = this.transaction('readonly', kBench);
    const request = transaction.objectStore(kBench).get(key);
    await done(transaction);
    return request.result;
  }

  private setValue(key: string, value: unknown): Promise<void> {
    const transaction = this.transaction('readwrite', kBench);
    transaction.objectStore(kBench).put(value, key);
    return done(transaction);
  }

  // The cathode's work function of the run, kept so that a reload goes on
  // with the same cathode; null before the first visit.
  async workFunction(): Promise<number | null> {
    const kept = await this.value('workFunction');
    return typeof kept === 'number' ? kept : null;
  }

  setWorkFunction(electronVolts: number): Promise<void> {
    return this.setValue('workFunction', electronVolts);
  }

  // Keeps no work function (a sealed one is never kept).
  forgetWorkFunction(): Promise<void> {
    const transaction = this.transaction('readwrite', kBench);
    transaction.objectStore(kBench).delete('workFunction');
    return done(transaction);
  }

  // The name the journal is saved under; null before it has one.
  async fileName(): Promise<string | null> {
    const kept = await this.value('fileName');
    return typeof kept === 'string' ? kept : null;
  }

  setFileName(name: string): Promise<void> {
    return this.setValue('fileName', name);
  }

  // Every line in the order written.
  async lines(): Promise<string[]> {
    const transaction = this.transaction('readonly');
    const request = transaction.objectStore(kLines).getAll();
    await done(transaction);
    return request.result as string[];
  }

  // Appends lines; resolves once they are committed.
  append(lines: string[]): Promise<void> {
    const transaction = this.transaction('readwrite');
    const store = transaction.objectStore(kLines);
    for (const line of lines) store.add(line);
    return done(transaction);
  }

  // Replaces the whole journal with `lines` in one transaction.
  replace(lines: string[]): Promise<void> {
    const transaction = this.transaction('readwrite');
    const store = transaction.objectStore(kLines);
    store.clear();
    for (const line of lines) store.add(line);
    return done(transaction);
  }
}
