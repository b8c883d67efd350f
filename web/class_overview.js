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

  // This browser's results and the files given.
  given() {
    const kept = schroefmaat.resultsStore.text();
    /** @type {{ name: string, bytes: Uint8Array }[]} */
    const browser = kept === '' ? [] : [{ name: 'deze browser', bytes: new TextEncoder().encode(kept) }];
    return browser.concat(this.files);
  },

  // The page to print.
  page() {
    return schroefmaat.program.classOverview(this.given(), 'page');
  },

  show() {
    const url = URL.createObjectURL(new Blob([this.page()], { type: 'text/html;charset=utf-8' }));
    window.open(url, '_blank');
    // The page keeps what it shows; the address is not needed once it is open.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  },

  // The workbook's library (a script beside the page), loaded the first time it is asked for.
  /** @type {Promise<WriteXlsxFile> | null} */
  library: null,

  loadLibrary() {
    this.library = this.library || new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = schroefmaatShared.sheetLibraryFile;
      script.onload = () => resolve(window.writeXlsxFile);
      script.onerror = () => {
        this.library = null;
        script.remove();
        reject(new Error(`${schroefmaatShared.sheetLibraryFile} staat niet bij de pagina.`));
      };
      document.head.append(script);
    });
    return this.library;
  },

  // A cell of the program's (sheet_cells_json.h) as the library takes it.
  /** @param {SheetCell | null} cell */
  cellOf(cell) {
    if (cell === null) return null;
    /** @type {Record<string, unknown>} */
    const typed = cell.kind === 'number' ? { type: Number, value: cell.value }
      // The library counts a date and time in UTC; the program's is the wall clock's.
      : cell.kind === 'dateTime' ? { type: Date, value: new Date(cell.value + 'Z') }
      : { type: String, value: cell.value };
    if (cell.format !== '') typed.format = cell.format;
    if (cell.heading) typed.fontWeight = 'bold';
    return typed;
  },

  /** @param {SheetOfCells} sheet */
  sheetOf(sheet) {
    /** @type {{ width: number }[]} */
    const columns = [];
    for (const range of sheet.widths) for (let k = range.first; k <= range.last; ++k) columns[k] = { width: range.width };
    /** @type {Record<string, unknown>} */
    const made = {
      sheet: sheet.name,
      columns: Array.from(columns, (column) => column || {}),
      data: sheet.rows.map((row) => row.map((cell) => this.cellOf(cell))),
    };
    if (sheet.frozenRows > 0) made.stickyRowsCount = sheet.frozenRows;
    return made;
  },

  // The same workbook as the program's --overzicht writes, klasoverzicht.xlsx.
  async downloadWorkbook() {
    const note = document.getElementById('overview-workbook-note');
    note.hidden = true;
    try {
      const write = await this.loadLibrary();
      /** @type {SheetOfCells[]} */
      const sheets = JSON.parse(schroefmaat.program.classOverview(this.given(), 'cells'));
      const link = document.createElement('a');
      link.href = URL.createObjectURL(await write(sheets.map((sheet) => this.sheetOf(sheet))).toBlob());
      link.download = schroefmaatShared.classOverviewSheetFile;
      link.click();
      URL.revokeObjectURL(link.href);
    } catch (error) {
      note.textContent = 'Geen werkmap gemaakt: ' + /** @type {Error} */ (error).message;
      note.hidden = false;
    }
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
  document.getElementById('overview-workbook').addEventListener('click', (event) => {
    if (schroefmaat.teacherPanel.unlocked) schroefmaat.classOverview.downloadWorkbook();
    /** @type {HTMLElement} */ (event.currentTarget).blur();
  });
}
