// @ts-check
// The teacher's panel makes the settings lines from a code typed twice, with the program's
// own maker (the lines of schroefmaat --code-hash), and offers complete settings files to
// download. Nothing secret is shown: the code goes into the program and out of the fields.
// Hashing may wait for the browser's crypto: the program makes them when it can, and the
// answer is a promise (schroefmaat.program.makeSettings).
schroefmaat.settingsMaker = {
  madeSettingsFile: '',
  madePageSettingsFile: '',

  /** @param {string} id @returns {HTMLInputElement} */
  field(id) {
    return /** @type {HTMLInputElement} */ (document.getElementById(id));
  },

  // A file the browser saves; it works from a folder (file://) too.
  /** @param {string} name @param {string} text */
  offerDownload(name, text) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  },

  async make() {
    if (!schroefmaat.program.ready()) return;
    const code = this.field('maker-code');
    const again = this.field('maker-code-again');
    const request = {
      code: code.value,
      codeAgain: again.value,
      referenceFile: this.field('maker-reference').value,
      resultsFile: this.field('maker-results').value,
      final: this.field('maker-final').checked,
      pupilName: this.field('maker-pupil-name').checked,
    };
    code.value = '';
    again.value = '';
    const made = await schroefmaat.program.makeSettings(request);
    const fault = this.field('maker-fault');
    fault.hidden = made.refusal === null;
    fault.textContent = made.refusal === null ? '' : made.refusal;
    this.field('maker-made').hidden = made.refusal !== null;
    if (made.refusal !== null) return;
    this.field('maker-settings-line').textContent = made.settingsLine;
    this.field('maker-page-line').textContent = made.pageLine;
    this.field('maker-rounds').textContent = 'De hash kost elke controle ' + schroefmaatShared.codeHashRounds +
      ' rondes PBKDF2 (een instelling mag er hoogstens ' + schroefmaatShared.mostCodeHashRounds + ' vragen).';
    this.madeSettingsFile = made.settingsFile;
    this.madePageSettingsFile = made.pageSettingsFile;
  },
};

schroefmaat.settingsMaker.field('maker-make').addEventListener('click', () => schroefmaat.settingsMaker.make());
schroefmaat.settingsMaker.field('maker-download-settings').addEventListener('click', () =>
  schroefmaat.settingsMaker.offerDownload(schroefmaatShared.settingsFileName, schroefmaat.settingsMaker.madeSettingsFile));
schroefmaat.settingsMaker.field('maker-download-page').addEventListener('click', () =>
  schroefmaat.settingsMaker.offerDownload(schroefmaatShared.pageSettingsFileName, schroefmaat.settingsMaker.madePageSettingsFile));
