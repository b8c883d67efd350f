// @ts-check
// The page's one way into the program: its exported functions (web/page_boundary.h) and
// emscripten's run-time (memory, texts, file system, environment, start), wrapped here so
// that no other script touches them. Also the one place that sets Module's start hooks.
schroefmaat.program = {
  // Whether the program's run-time is up, so that its functions can be called.
  ready() {
    return runtimeInitialized;
  },

  // A copy of bytes of the program's memory.
  /** @param {number} address @param {number} length */
  bytes(address, length) {
    return HEAPU8.slice(address, address + length);
  },

  // Calls that may wait for the browser (its Web Crypto). The program's stack can wait for
  // one thing at a time: while the program runs, they are done on its own stack before and
  // after each of its waits (web_main.cpp), which asking wakes; once it has ended, on a stack
  // of their own.
  /** @type {Set<string>} */
  asked: new Set(),  // the names of the program's exports that do what was asked
  busy: false,       // one runs on a stack of its own
  /** @type {Set<string>} */
  again: new Set(),

  // name: the export that does what is waiting in its own queue.
  /** @param {string} name */
  ask(name) {
    this.asked.add(name);
    if (!('exitStatus' in document.documentElement.dataset)) {
      schroefmaat.webPage.wake();
      return;
    }
    if (this.busy) {
      this.again.add(name);
      return;
    }
    this.busy = true;
    ccall(name, null, [], [], { async: true }).then(() => {
      this.busy = false;
      const next = [...this.again];
      this.again.clear();
      next.forEach((other) => this.ask(other));
    });
  },

  /** @type {{ typed: number, resolve: (right: boolean) => void }[]} */
  panelCodes: [],  // the texts in the program's memory

  // Whether the text typed in the panel is the teacher's code, a promise; nothing matches
  // before the program has read its settings.
  /** @param {string} text @returns {Promise<boolean>} */
  teacherCodeMatches(text) {
    return new Promise((resolve) => {
      if (!this.ready()) {
        resolve(false);
        return;
      }
      this.panelCodes.push({ typed: allocateUTF8(text), resolve });
      this.ask('webCheckPanelCodes');
    });
  },

  // webNextPanelCode: the oldest code waiting, or 0.
  nextPanelCode() {
    return this.panelCodes.length === 0 ? 0 : this.panelCodes[0].typed;
  },

  // webPanelCodeChecked
  /** @param {boolean} right */
  panelCodeChecked(right) {
    const check = this.panelCodes.shift();
    _free(check.typed);
    check.resolve(right);
  },

  /** @type {{ texts: number[], final: boolean, pupilName: boolean, resolve: (made: MadeSettings) => void }[]} */
  askedSettings: [],  // the texts in the program's memory: code, again, reference, results

  // The settings lines and files made from a code typed twice, or the maker's refusal, a
  // promise.
  /** @param {{ code: string, codeAgain: string, referenceFile: string, resultsFile: string, final: boolean, pupilName: boolean }} request @returns {Promise<MadeSettings>} */
  makeSettings({ code, codeAgain, referenceFile, resultsFile, final, pupilName }) {
    return new Promise((resolve) => {
      const texts = [code, codeAgain, referenceFile, resultsFile].map((text) => allocateUTF8(text));
      this.askedSettings.push({ texts, final, pupilName, resolve });
      this.ask('webMakeAskedSettings');
    });
  },

  // webNextAskedSettings: the oldest request's texts into texts[4]; its choices as bits, or
  // -1 when none waits.
  /** @param {number} texts */
  nextAskedSettings(texts) {
    if (this.askedSettings.length === 0) return -1;
    const asked = this.askedSettings[0];
    HEAPU32.set(asked.texts, texts >> 2);
    const bits = schroefmaatShared.askedSettingsChoices;
    return (asked.final ? bits.fixed : 0) | (asked.pupilName ? bits.asksPupilName : 0);
  },

  // webSettingsMade: what was made is read before the next request makes its own.
  /** @param {boolean} made */
  settingsMade(made) {
    const asked = this.askedSettings.shift();
    asked.texts.forEach((pointer) => _free(pointer));
    asked.resolve(made ? {
      refusal: null,
      settingsLine: UTF8ToString(Module._webMadeSettingsLine()),
      pageLine: UTF8ToString(Module._webMadePageLine()),
      settingsFile: UTF8ToString(Module._webMadeSettingsFile()),
      pageSettingsFile: UTF8ToString(Module._webMadePageSettingsFile()),
    } : { refusal: UTF8ToString(Module._webMadeSettingsRefusal()), settingsLine: '', pageLine: '', settingsFile: '', pageSettingsFile: '' });
  },

  // Hands the program its reference file as found: { size, bytes }, only { size } for one
  // too large to take in, { refused } with the server's status for one it did not give, or
  // null for none.
  /** @param {FoundFile | null} found */
  handReferenceFile(found) {
    if (!found) {
      Module._webTakeAwayReferenceFile();
    } else if (found.refused !== undefined) {
      Module._webHandReferenceFileRefusal(found.refused);
    } else if (!found.bytes) {
      Module._webHandReferenceFileSize(found.size);
    } else {
      // HEAPU8 only after the room is made: making it may grow the memory.
      const room = Module._webReferenceFileRoom(found.bytes.length);
      HEAPU8.set(found.bytes, room);
      Module._webHandReferenceFileBytes();
    }
  },

  // The handed-over file as lesson 3 reads it: the ten sizes (or the fault), and the notes.
  readReferenceFile() {
    const readable = Boolean(Module._webReadReferenceFile());
    const text = UTF8ToString(Module._webReferenceFileText());
    const notes = UTF8ToString(Module._webReferenceFileNotes()).split('\n').filter((note) => note !== '');
    return { readable, text, notes };
  },

  // The class overview of these files, laid out by the program: its page (HTML) or its
  // workbook's cells (JSON, web/sheet_cells_json.h). The files are put in its folder, read,
  // and taken away again.
  /** @param {{ name: string, bytes: Uint8Array }[]} files @param {'page' | 'cells'} what */
  classOverview(files, what) {
    const folder = schroefmaatShared.classOverviewFolder;
    const empty = () => {
      for (const name of FS.readdir(folder)) if (name !== '.' && name !== '..') FS.unlink(folder + '/' + name);
    };
    FS.mkdirTree(folder);
    empty();
    files.forEach((file, index) => {
      FS.writeFile(folder + '/' + String(index).padStart(4, '0') + '-' + file.name.replace(/\//g, '_'), file.bytes);
    });
    const made = UTF8ToString(what === 'page' ? Module._webClassOverviewPage() : Module._webClassOverviewCells());
    empty();
    return made;
  },

  // Holds the program's start until the returned release is called (never: it does not start).
  /** @param {string} name */
  holdStart(name) {
    addRunDependency(name);
    return () => removeRunDependency(name);
  },

  /** @param {string} name @param {string} value */
  setEnvironment(name, value) {
    ENV[name] = value;
  },

  // Makes the folder the program's working folder.
  /** @param {string} folder */
  workIn(folder) {
    FS.mkdirTree(folder);
    FS.chdir(folder);
  },

  // The school's package of the kind at index (schroefmaatShared.scormPackages) from these
  // files (the built package, the page's settings and the reference file), made by the
  // program: its bytes, or its refusal. The files are put in its folder and taken away again.
  /** @param {number} index @param {{ name: string, bytes: Uint8Array }[]} files @returns {Uint8Array | string} */
  schoolPackage(index, files) {
    const folder = schroefmaatShared.schoolPackageFolder;
    FS.mkdirTree(folder);
    files.forEach((file) => FS.writeFile(`${folder}/${file.name}`, file.bytes));
    try {
      const refusal = UTF8ToString(Module._webSchoolPackage(index));
      return refusal !== '' ? refusal : FS.readFile(schroefmaatShared.schoolPackageMade);
    } finally {
      for (const name of FS.readdir(folder)) if (name !== '.' && name !== '..') FS.unlink(`${folder}/${name}`);
    }
  },

  // Runs the program again from its start, with the same arguments.
  startAgain() {
    callMain(Module.arguments || []);
  },
};

// What was asked while the program was ending is done once it has.
addEventListener('schroefmaat-ended', () => setTimeout(() => schroefmaat.program.asked.forEach((name) => schroefmaat.program.ask(name)), 0));

// Before the program's main, in order: the page's settings become its environment (they may
// hold the start for good), and the reference file's folder becomes its working folder.
Module.preRun = [() => schroefmaat.pageSettings.beforeStart(), () => schroefmaat.referenceFile.beforeStart()];
// The program takes the reference file once its run-time is set up, before its main starts.
Module.onRuntimeInitialized = () => schroefmaat.referenceFile.atStart();
// The lesson and the pupil a learning platform names (scorm_runtime.js).
Module.arguments = schroefmaat.scormRuntime.programArguments();
// The served page has its WebAssembly compiled early (program_load.js).
if (schroefmaat.programLoad) Module.instantiateWasm = (imports, receive) => schroefmaat.programLoad.instantiate(imports, receive);
