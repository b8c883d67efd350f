// The teacher's panel makes the school's own package for a learning platform, of the kind
// chosen: the program's own (schroefmaat --schoolpakket, scorm_package_export.cpp) from the
// built package beside the page with the page's reference file and schroefmaat-config.js, as
// the server gives them now. Only a page on a server has the files to do it.
const schoolPackage = {
  note(text) {
    const note = document.getElementById('school-package-note');
    note.textContent = text;
    note.hidden = text === '';
  },

  async fetchBytes(name) {
    const served = await fetchSchoolFile(name);
    if (served.kind === 'absent') throw new Error(`${name} staat niet bij de pagina.`);
    if (served.kind === 'fault') throw new Error(`${name} bij de pagina kon niet gelezen worden: ${served.answer}.`);
    return new Uint8Array(await served.response.arrayBuffer());
  },

  // The zip of the kind at index, made by the program; throws its refusal.
  async make(index) {
    // Named in full: the optimiser of the program's scripts drops destructured names.
    const folder = schroefmaatShared.schoolPackageFolder;
    const names = [schroefmaatShared.scormPackages[0].fileName, schroefmaatShared.pageSettingsFileName, schroefmaatShared.referenceFileName];
    const files = await Promise.all(names.map((name) => this.fetchBytes(name)));
    FS.mkdirTree(folder);
    names.forEach((name, k) => FS.writeFile(`${folder}/${name}`, files[k]));
    try {
      const refusal = UTF8ToString(_webSchoolPackage(index));
      if (refusal !== '') throw new Error(refusal);
      return new Blob([FS.readFile(schroefmaatShared.schoolPackageMade)], { type: 'application/zip' });
    } finally {
      for (const name of FS.readdir(folder)) if (name !== '.' && name !== '..') FS.unlink(`${folder}/${name}`);
    }
  },

  async download() {
    this.note('');
    const index = Number(document.getElementById('school-package-kind').value);
    try {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(await this.make(index));
      link.download = schroefmaatShared.scormPackages[index].fileName;
      link.click();
      URL.revokeObjectURL(link.href);
    } catch (error) {
      this.note('Geen pakket gemaakt: ' + error.message);
    }
  },
};

Module.preRun = [].concat(Module.preRun || [], () => {
  // A page opened from a folder cannot read the files beside it.
  document.getElementById('school-package').hidden = location.protocol === 'file:';
  const kinds = document.getElementById('school-package-kind');
  schroefmaatShared.scormPackages.forEach((kind, index) => kinds.add(new Option(kind.label, String(index))));
  document.getElementById('school-package-download').addEventListener('click', (event) => {
    if (teacherPanel.unlocked) schoolPackage.download();
    event.currentTarget.blur();  // the space bar belongs to the program
  });
});
