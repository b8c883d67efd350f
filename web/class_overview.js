// @ts-check
// The class overview in the teacher's panel: the results kept in this browser together with
// the files the teacher picks or drops here (downloads from pupils' browsers), read and laid
// out by the desktop program's own overview, compiled in; it opens as a page of its own, to
// print, and needs no network.
schroefmaat.classOverview = {
  /** @type {{ name: string, bytes: Uint8Array }[]} */
  files: [],  // in the order given

  /** @param {Iterable<File>} fileList */
  async add(fileList) {
    for (const file of fileList) this.files.push({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
    const count = this.files.length;
    /** @type {HTMLElement} */ (document.getElementById('overview-count')).textContent =
      count === 0 ? '' : count + (count === 1 ? ' bestand' : ' bestanden') + ' erbij gekozen.';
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
