// The class overview in the teacher's panel: the results kept in this browser together with
// the files the teacher picks or drops here (downloads from pupils' browsers), read and laid
// out by the desktop program's own overview, compiled in; it opens as a page of its own, to
// print, and needs no network.
const classOverview = {
  folder: schroefmaatShared.classOverviewFolder,  // class_overview_check.cpp reads it
  files: [],  // { name, bytes }, in the order given
  refused: [],  // of the files given, those not taken: 'NAME (why)'

  async add(fileList) {
    for (const file of fileList) {
      // Judged by its size before a byte is read, as the overview judges a file on disk.
      const limit = schroefmaatShared.resultsFileMaxBytes;
      if (file.size > limit) {
        this.refused.push(`${file.name} (groter dan ${limit / 1048576} MiB)`);
        continue;
      }
      try {
        this.files.push({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
      } catch {
        this.refused.push(`${file.name} (kan niet gelezen worden)`);
      }
    }
    const count = this.files.length;
    const taken = count === 0 ? '' : count + (count === 1 ? ' bestand' : ' bestanden') + ' erbij gekozen.';
    const refused = this.refused.length === 0 ? '' : ' Niet meegeteld: ' + this.refused.join(', ') + '.';
    document.getElementById('overview-count').textContent = (taken + refused).trim();
  },

  // The page, made of this browser's results and the files given.
  page() {
    FS.mkdirTree(this.folder);
    for (const name of FS.readdir(this.folder)) if (name !== '.' && name !== '..') FS.unlink(this.folder + '/' + name);
    const kept = resultsStore.text();
    const files = (kept === '' ? [] : [{ name: 'deze browser', bytes: new TextEncoder().encode(kept) }]).concat(this.files);
    files.forEach((file, index) => {
      FS.writeFile(this.folder + '/' + String(index).padStart(4, '0') + '-' + file.name.replace(/\//g, '_'), file.bytes);
    });
    const html = UTF8ToString(_webClassOverviewPage());
    for (const name of FS.readdir(this.folder)) if (name !== '.' && name !== '..') FS.unlink(this.folder + '/' + name);
    return html;
  },

  show() {
    const url = URL.createObjectURL(new Blob([this.page()], { type: 'text/html;charset=utf-8' }));
    window.open(url, '_blank');
    // The page keeps what it shows; the address is not needed once it is open.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  },
};

Module.preRun = [].concat(Module.preRun || [], () => {
  const picker = document.getElementById('overview-files');
  picker.addEventListener('change', () => {
    if (teacherPanel.unlocked) classOverview.add(picker.files);
    picker.blur();
  });
  const zone = document.getElementById('results');
  zone.addEventListener('dragover', (event) => event.preventDefault());
  zone.addEventListener('drop', (event) => {
    event.preventDefault();
    if (teacherPanel.unlocked) classOverview.add(event.dataTransfer.files);
  });
  document.getElementById('overview-show').addEventListener('click', (event) => {
    // The results are the teacher's: only behind the code.
    if (teacherPanel.unlocked) classOverview.show();
    event.currentTarget.blur();  // the space bar belongs to the program
  });
});
