// @ts-check
// The page's one way into the program: its exported functions (web/page_boundary.h) and
// emscripten's run-time (memory, texts, file system, environment, start), wrapped here so
// that no other script touches them. Also the one place that sets Module's start hooks.
schroefmaat.program = {
  // Whether the program's run-time is up, so that its functions can be called.
  ready() {
    return runtimeInitialized;
  },

  // Calls use with the texts as C strings in the program's memory, freed afterwards.
  /** @template T @param {string[]} texts @param {(pointers: number[]) => T} use @returns {T} */
  withTexts(texts, use) {
    const pointers = texts.map((text) => allocateUTF8(text));
    try {
      return use(pointers);
    } finally {
      pointers.forEach((pointer) => _free(pointer));
    }
  },

  // A copy of bytes of the program's memory.
  /** @param {number} address @param {number} length */
  bytes(address, length) {
    return HEAPU8.slice(address, address + length);
  },

  // Whether the text typed in the panel is the teacher's code; nothing matches before the
  // program has read its settings.
  /** @param {string} text */
  teacherCodeMatches(text) {
    if (!this.ready()) return false;
    return this.withTexts([text], ([typed]) => Boolean(Module._webTeacherCodeMatches(typed)));
  },

  // The settings lines and files made from a code typed twice, or the maker's refusal.
  /** @param {{ code: string, codeAgain: string, referenceFile: string, resultsFile: string, final: boolean }} request */
  makeSettings({ code, codeAgain, referenceFile, resultsFile, final }) {
    const made = this.withTexts([code, codeAgain, referenceFile, resultsFile],
      ([typed, again, reference, results]) => Boolean(Module._webMakeSettings(typed, again, reference, results, final)));
    if (!made) return { refusal: UTF8ToString(Module._webMadeSettingsRefusal()) };
    return {
      refusal: /** @type {string | null} */ (null),
      settingsLine: UTF8ToString(Module._webMadeSettingsLine()),
      pageLine: UTF8ToString(Module._webMadePageLine()),
      settingsFile: UTF8ToString(Module._webMadeSettingsFile()),
      pageSettingsFile: UTF8ToString(Module._webMadePageSettingsFile()),
    };
  },

  // Hands the program its reference file as found: { size, bytes }, only { size } for one
  // too large to take in, or null for none.
  /** @param {FoundFile | null} found */
  handReferenceFile(found) {
    if (!found) {
      Module._webTakeAwayReferenceFile();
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

  // The class overview page (HTML) of these files, laid out by the program: they are put in
  // its folder, read, and taken away again.
  /** @param {{ name: string, bytes: Uint8Array }[]} files */
  classOverviewPage(files) {
    const folder = schroefmaatShared.classOverviewFolder;
    const empty = () => {
      for (const name of FS.readdir(folder)) if (name !== '.' && name !== '..') FS.unlink(folder + '/' + name);
    };
    FS.mkdirTree(folder);
    empty();
    files.forEach((file, index) => {
      FS.writeFile(folder + '/' + String(index).padStart(4, '0') + '-' + file.name.replace(/\//g, '_'), file.bytes);
    });
    const html = UTF8ToString(Module._webClassOverviewPage());
    empty();
    return html;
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

  // Runs the program again from its start, with the same arguments.
  startAgain() {
    callMain(Module.arguments || []);
  },
};

// Before the program's main, in order: the page's settings become its environment (they may
// hold the start for good), and the reference file's folder becomes its working folder.
Module.preRun = [() => schroefmaat.pageSettings.beforeStart(), () => schroefmaat.referenceFile.beforeStart()];
// The program takes the reference file once its run-time is set up, before its main starts.
Module.onRuntimeInitialized = () => schroefmaat.referenceFile.atStart();
// The lesson and the pupil a learning platform names (scorm_runtime.js).
Module.arguments = schroefmaat.scormRuntime.programArguments();
// The served page has its WebAssembly compiled early (program_load.js).
if (schroefmaat.programLoad) Module.instantiateWasm = (imports, receive) => schroefmaat.programLoad.instantiate(imports, receive);
