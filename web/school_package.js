// @ts-check
// The teacher's panel makes the school's own package for a learning platform, of the kind
// chosen: the program's own (schroefmaat --schoolpakket, scorm_package_export.cpp) from the
// built package beside the page with the page's reference file and schroefmaat-config.js, as
// the server gives them now. Only a page on a server has the files to do it.
schroefmaat.schoolPackage = {
  /** @param {string} text */
  note(text) {
    const note = document.getElementById('school-package-note');
    note.textContent = text;
    note.hidden = text === '';
  },

  /** @param {string} name */
  async fetchBytes(name) {
    const served = await schroefmaat.schoolFile.fetch(name);
    if (served.kind === 'absent') throw new Error(`${name} staat niet bij de pagina.`);
    if (served.kind === 'fault') throw new Error(`${name} bij de pagina kon niet gelezen worden: ${served.answer}.`);
    return new Uint8Array(await served.response.arrayBuffer());
  },

  // The zip of the kind at index, made by the program; throws its refusal.
  /** @param {number} index */
  async make(index) {
    const names = [schroefmaatShared.scormPackages[0].fileName, schroefmaatShared.pageSettingsFileName, schroefmaatShared.referenceFileName];
    const bytes = await Promise.all(names.map((name) => this.fetchBytes(name)));
    const made = schroefmaat.program.schoolPackage(index, names.map((name, k) => ({ name, bytes: bytes[k] })));
    if (typeof made === 'string') throw new Error(made);
    return new Blob([/** @type {Uint8Array<ArrayBuffer>} */ (made)], { type: 'application/zip' });
  },

  async download() {
    this.note('');
    const index = Number(/** @type {HTMLSelectElement} */ (document.getElementById('school-package-kind')).value);
    try {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(await this.make(index));
      link.download = schroefmaatShared.scormPackages[index].fileName;
      link.click();
      URL.revokeObjectURL(link.href);
    } catch (error) {
      this.note('Geen pakket gemaakt: ' + /** @type {Error} */ (error).message);
    }
  },
};

{
  // A page opened from a folder cannot read the files beside it.
  document.getElementById('school-package').hidden = location.protocol === 'file:';
  const kinds = /** @type {HTMLSelectElement} */ (document.getElementById('school-package-kind'));
  schroefmaatShared.scormPackages.forEach((kind, index) => kinds.add(new Option(kind.label, String(index))));
  document.getElementById('school-package-download').addEventListener('click', (event) => {
    if (schroefmaat.teacherPanel.unlocked) schroefmaat.schoolPackage.download();
    /** @type {HTMLElement} */ (event.currentTarget).blur();  // the space bar belongs to the program
  });
}
