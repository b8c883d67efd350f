// @ts-check
// The teacher's reference file for lesson 3. The page hands it to the program as it finds it
// (the bytes, or only the size of a file too large to take in), and lesson 3 reads what was
// handed over; its refusal names the page's folder, the program's working folder. A file
// that the teacher picks on the page is kept in the browser until the teacher takes it away;
// without one, the file next to the page is handed over before the program starts. Each
// time, the program's own reading tells the panel which file is in force and what lesson 3
// will make of it.
schroefmaat.referenceFile = {
  name: schroefmaatShared.referenceFileName,
  folder: decodeURIComponent(new URL('.', location.href).pathname).replace(/(.)\/$/, '$1'),
  fromFolder: location.protocol === 'file:',
  pickedKey: 'schroefmaat-meetbestand',
  /** @type {PickedFile | null} */
  keptPick: null,
  /** @type {Promise<FoundFile | null>} */
  servedFetch: Promise.resolve(null),
  /** @type {ReferenceStart | null} */
  start: null,  // for the program's start

  // What lesson 3 reads now: its own reading, compiled in.
  /** @param {string} where @param {boolean} picked */
  check(where, picked) {
    const { readable, text, notes } = schroefmaat.program.readReferenceFile();
    schroefmaat.teacherPanel.showReferenceFile(where, readable ? { sizes: text.split('\n'), notes, picked } : { fault: text, picked });
  },

  // The served file as schroefmaat.program.handReferenceFile takes it, with answer (why the
  // server did not give it) and kept (the server's answer that a kept copy stands in for) for
  // the panel. Stops reading once the file is too large: its size is known from the headers,
  // or from the bytes that came before it passed the limit.
  /** @returns {Promise<FoundFile | null>} */
  async fetch() {
    const served = await schroefmaat.schoolFile.fetch(this.name);
    if (served.kind === 'absent') return null;
    if (served.kind === 'fault') return { refused: served.status, answer: served.answer };
    const { response, kept } = served;
    const limit = schroefmaatShared.referenceFileMaxBytes;
    const announced = Number(response.headers.get('Content-Length'));
    if (announced > limit) {
      response.body.cancel();
      return { size: announced, kept };
    }
    const parts = [];
    let size = 0;
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = /** @type {ReadableStreamReadResult<Uint8Array<ArrayBuffer>>} */ (await reader.read());
      if (done) break;
      size += value.length;
      if (size > limit) {
        reader.cancel();
        return { size, kept };
      }
      parts.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return { size, bytes, kept };
  },

  // The picked file, as kept: { name, size, bytes (unless too large) }, or null.
  /** @returns {PickedFile | null} */
  picked() {
    try {
      const kept = JSON.parse(localStorage.getItem(this.pickedKey));
      if (!kept) return null;
      const bytes = kept.data === undefined ? undefined : Uint8Array.from(atob(kept.data), (character) => character.charCodeAt(0));
      return { name: kept.name, size: kept.size, bytes };
    } catch {
      return null;
    }
  },

  // Whether the browser could keep it.
  /** @param {string} name @param {number} size @param {Uint8Array | undefined} bytes */
  keepPicked(name, size, bytes) {
    /** @type {{ name: string, size: number, data?: string }} */
    const kept = { name, size };
    if (bytes) kept.data = btoa(Array.from(bytes, (byte) => String.fromCharCode(byte)).join(''));
    try {
      localStorage.setItem(this.pickedKey, JSON.stringify(kept));
      return true;
    } catch {
      return false;
    }
  },

  /** @param {string} name @param {boolean} kept */
  pickedWhere(name, kept) {
    return 'Gekozen meetbestand: ' + name + '. ' + (kept
      ? 'Het blijft in deze browser bewaard en geldt in plaats van ' + this.name + ' bij de pagina, tot u het weghaalt.'
      : 'De browser kan het niet bewaren (de opslag is vol of niet toegestaan): het geldt alleen tot de pagina opnieuw laadt.');
  },

  // The file next to the page (fetching: its fetch), as lesson 3 will find it: { found,
  // show }, show telling the panel of it once the program's reading can run.
  /** @param {Promise<FoundFile | null> | null} fetching @returns {Promise<ReferenceStart>} */
  async served(fetching) {
    const panel = schroefmaat.teacherPanel;
    if (this.fromFolder || !fetching) {
      return { found: null, show: () => panel.showReferenceFile(
        'De pagina is uit een map geopend (file://). Dan laat de browser haar geen bestanden naast ' +
        'de pagina lezen, ook ' + this.name + ' niet. Kies het meetbestand hieronder.', {}) };
    }
    const found = await fetching.catch(() => /** @type {FoundFile | null} */ ({ refused: 0, answer: schroefmaat.schoolFile.answerOf(0) }));
    if (!found) {
      return { found: null, show: () => panel.showReferenceFile('Er staat geen ' + this.name + ' bij de pagina. Kies het meetbestand hieronder.', {}) };
    }
    if (found.refused !== undefined) {
      return { found, show: () => this.check(this.name + ' bij de pagina kon niet gelezen worden: ' + found.answer + '.', false) };
    }
    const where = this.name + ' bij de pagina is geladen.' + (found.kept ? ' ' + schroefmaat.schoolFile.keptCopyNote(this.name, found.kept) : '');
    return { found, show: () => this.check(where, false) };
  },

  /** @param {ReferenceStart} start */
  take({ found, show }) {
    schroefmaat.program.handReferenceFile(found);
    show();
  },

  // Before the program starts: the folder lesson 3's refusal names, as the desktop names its
  // own, and the file to hand over (a picked one, or the served one once it is fetched).
  beforeStart() {
    schroefmaat.program.workIn(this.folder);
    const keptPick = this.keptPick;
    if (keptPick) {
      this.start = { found: keptPick, show: () => this.check(this.pickedWhere(keptPick.name, true), true) };
      return;
    }
    const release = schroefmaat.program.holdStart(this.name);
    this.served(this.servedFetch).then((/** @type {ReferenceStart} */ start) => {
      this.start = start;
      release();
    });
  },

  // The program's run-time is up, its main not yet started. The panel looks at the file after
  // the program's first picture has been painted, which the pupil waits for.
  atStart() {
    if (!this.start) return;
    const { found, show } = this.start;
    schroefmaat.program.handReferenceFile(found);
    requestAnimationFrame(() => setTimeout(show, 0));
  },

  /** @param {File} file */
  async pick(file) {
    // The size is known before a byte is read.
    const found = file.size > schroefmaatShared.referenceFileMaxBytes
      ? { size: file.size } : { size: file.size, bytes: new Uint8Array(await file.arrayBuffer()) };
    schroefmaat.program.handReferenceFile(found);
    this.check(this.pickedWhere(file.name, this.keepPicked(file.name, found.size, found.bytes)), true);
  },

  async forget() {
    try {
      localStorage.removeItem(this.pickedKey);
    } catch {
      // nothing kept
    }
    this.take(await this.served(this.fromFolder ? null : this.fetch()));
  },
};

// Asked for at once, while the page is still being read; not when a picked file is in force.
schroefmaat.referenceFile.keptPick = schroefmaat.referenceFile.picked();
if (!schroefmaat.referenceFile.keptPick && !schroefmaat.referenceFile.fromFolder)
  schroefmaat.referenceFile.servedFetch = schroefmaat.referenceFile.fetch();

/** @type {HTMLInputElement} */ (document.getElementById('reference-file')).addEventListener('change', (event) => {
  const field = /** @type {HTMLInputElement} */ (event.target);
  const file = field.files[0];
  field.value = '';
  if (!file || !schroefmaat.program.ready() || !schroefmaat.teacherPanel.unlocked) return;
  schroefmaat.referenceFile.pick(file);
});

/** @type {HTMLElement} */ (document.getElementById('reference-forget')).addEventListener('click', (event) => {
  /** @type {HTMLElement} */ (event.currentTarget).blur();
  if (!schroefmaat.program.ready() || !schroefmaat.teacherPanel.unlocked) return;
  schroefmaat.referenceFile.forget();
});
