// @ts-check
// The settings of schroefmaat-config.js, next to the page, become the program's environment,
// as the environment variables of the desktop program: the teacher changes them without a
// new build, and the page shows none of them. The file is asked of the server at every load,
// past the browser's cache, from the moment the program's script runs. A file that loads but
// sets nothing, whose values cannot be read, or that names a setting the program does not
// know (a misspelt name would leave the published code in force) stops the program with a
// note, as the desktop program refuses such a settings file.
schroefmaat.pageSettings = {
  file: schroefmaatShared.pageSettingsFileName,
  /** @type {Promise<boolean>} */
  load: Promise.resolve(false),

  // Whether the file loaded (it sets schroefmaatSettings).
  /** @returns {Promise<boolean>} */
  fetch() {
    return new Promise((resolve) => {
      const script = document.createElement('script');
      script.src = this.file + (location.protocol === 'file:' ? '' : '?' + Date.now());
      script.onload = () => resolve(true);
      script.onerror = () => resolve(false);
      document.head.append(script);
    });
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
    this.load.then((loaded) => {
      if (!loaded) {
        schroefmaat.teacherPanel.settingsNote('Er staat geen ' + this.file + ' bij de pagina.');
        release();
        return;
      }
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
