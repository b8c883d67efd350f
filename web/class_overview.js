// @ts-check
// The class overview in the teacher's panel: the results kept in this browser together with
// the files the teacher picks or drops here (downloads from pupils' browsers), read and laid
// out by the desktop program's own overview, compiled in; it opens as a page of its own, to
// print, and needs no network.
schroefmaat.classOverview = {
  /** @type {{ name: string, bytes: Uint8Array }[]} */
  files: [],  // in the order given
  /** @type {string[]} */
  refused: [],  // of the files given, those not taken: 'NAME (why)'

  /** @param {Iterable<File>} fileList */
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
    const kept = schroefmaat.resultsStore.text();
    /** @type {{ name: string, bytes: Uint8Array }[]} */
    const browser = kept === '' ? [] : [{ name: 'deze browser', bytes: new TextEncoder().encode(kept) }];
    const files = browser.concat(this.files);
    return schroefmaat.program.classOverviewPage(files);
  },

  show() {
    const url = URL.createObjectURL(new Blob([this.page()], { type: 'text/html;charset=utf-8' }));
    window.open(url, '_blank');
    // The page keeps what it shows; the address is not needed once it is open.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  },
};

{
  const picker = /** @type {HTMLInputElement} */ (document.getElementById('overview-files'));
  picker.addEventListener('change', () => {
    if (schroefmaat.teacherPanel.unlocked && picker.files) schroefmaat.classOverview.add(picker.files);
    picker.blur();
  });
  const zone = /** @type {HTMLElement} */ (document.getElementById('results'));
  zone.addEventListener('dragover', (event) => event.preventDefault());
  zone.addEventListener('drop', (event) => {
    event.preventDefault();
    if (schroefmaat.teacherPanel.unlocked && event.dataTransfer) schroefmaat.classOverview.add(event.dataTransfer.files);
  });
  /** @type {HTMLElement} */ (document.getElementById('overview-show')).addEventListener('click', (event) => {
    // The results are the teacher's: only behind the code.
    if (schroefmaat.teacherPanel.unlocked) schroefmaat.classOverview.show();
    /** @type {HTMLElement} */ (event.currentTarget).blur();  // the space bar belongs to the program
  });
}
