// @ts-check
// The settings of schroefmaat-config.js, next to the page, become the program's environment,
// as the environment variables of the desktop program: the teacher changes them without a
// new build, and the page shows none of them. The file is asked of the server at every load,
// past the browser's cache, while the page is still being read (school_file.js). A
// file that the server does not give stops the program with a note; so does a file that
// loads but sets nothing, whose values cannot be read, or that names a setting the program
// does not know (a misspelt name would leave the published code in force), as the desktop
// program refuses such a settings file.
schroefmaat.pageSettings = {
  file: schroefmaatShared.pageSettingsFileName,
  /** @type {Promise<SchoolFile>} */
  load: Promise.resolve({ kind: 'absent' }),

  // Runs the file as a script of the page (it sets schroefmaatSettings): from its address,
  // resolving to whether it ran, or from its text, at once (a script from a blob's address
  // would wait its turn to load).
  /** @param {{ address?: string, text?: string }} file @returns {Promise<boolean>} */
  run({ address, text }) {
    const script = document.createElement('script');
    if (text !== undefined) {
      script.textContent = text;
      document.head.append(script);
      return Promise.resolve(true);
    }
    return new Promise((resolve) => {
      script.src = address;
      script.onload = () => resolve(true);
      script.onerror = () => resolve(false);
      document.head.append(script);
    });
  },

  // Resolves as schroefmaat.schoolFile.fetch does, once a file that came has run. Opened from
  // a folder, the page cannot ask for the file, only run it, and cannot tell a file it may
  // not read from one that is not there.
  /** @returns {Promise<SchoolFile>} */
  fetch() {
    const schoolFile = schroefmaat.schoolFile;
    if (location.protocol === 'file:') {
      return this.run({ address: this.file }).then((ran) => /** @type {SchoolFile} */ (ran ? { kind: 'read', response: null, kept: null } : { kind: 'absent' }));
    }
    return schoolFile.fetch(this.file).then(async (found) => {
      if (found.kind === 'read') await this.run({ text: await found.response.text() });
      return found;
    }).catch(() => ({ kind: 'fault', status: 0, answer: schoolFile.answerOf(0) }));
  },

  // The settings as [name, value] pairs; throws an Error with a note for the page when they
  // are not usable.
  /** @returns {[string, string][]} */
  read() {
    const invalid = this.file + ' bevat een fout: het zet geen geldige instellingen.';
    /** @type {[string, string][]} */
    let settings;
    try {
      if (typeof schroefmaatSettings !== 'object' || schroefmaatSettings === null) throw new Error('no settings');
      settings = Object.entries(schroefmaatSettings).map(([name, value]) => [name, String(value)]);
    } catch {
      throw new Error(invalid);
    }
    if (settings.length === 0) throw new Error(invalid);
    const known = schroefmaatShared.settingNames;
    const unknown = settings.find(([name]) => !known.includes(name));
    if (unknown) {
      throw new Error(this.file + ' bevat een onbekende instelling: ' + unknown[0] + '. Bekende instellingen zijn: ' +
        known.join(', ') + '. Let op de spelling.');
    }
    return settings;
  },

  // Before the program starts: the settings become its environment once loaded; settings
  // that cannot be used keep it from starting.
  beforeStart() {
    const release = schroefmaat.program.holdStart(this.file);
    this.load.then((found) => {
      const panel = schroefmaat.teacherPanel;
      if (found.kind === 'absent') {
        panel.settingsNote('Er staat geen ' + this.file + ' bij de pagina.');
        release();
        return;
      }
      if (found.kind === 'fault') {
        schroefmaat.webPage.ended(2, this.file + ' bij de pagina kon niet gelezen worden: ' + found.answer + '.');
        return;  // the start stays held: the program does not start
      }
      if (found.kept) panel.settingsNote(schroefmaat.schoolFile.keptCopyNote(this.file, found.kept));
      try {
        this.read().forEach(([name, value]) => schroefmaat.program.setEnvironment(name, value));
      } catch (error) {
        schroefmaat.webPage.ended(2, /** @type {Error} */ (error).message);
        return;  // the start stays held: the program does not start
      }
      release();
    });
  },
};

schroefmaat.pageSettings.load = schroefmaat.pageSettings.fetch();
