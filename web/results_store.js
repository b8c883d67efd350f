// The results of lessons 2 and 3, kept in the browser's own storage as the same CSV text as
// the desktop program's results file; they never leave the machine. The teacher panel
// counts them and offers them as resultaten.csv, or clears them.
const resultsStore = {
  key: 'schroefmaat-resultaten',
  byteOrderMark: '\uFEFF',
  failed: false,

  // The header comes without its byte-order mark (the text decoder drops it); text() puts
  // it back.
  append(header, line) {
    try {
      const kept = localStorage.getItem(this.key);
      localStorage.setItem(this.key, (kept === null ? header.replace(/^\uFEFF/, '') : kept) + line);
      this.show();
    } catch (error) {
      // Storage full or forbidden: the lesson goes on, the page says it once.
      if (!this.failed) console.warn('schroefmaat: resultaten niet bewaard in de browser: ' + error.message);
      this.failed = true;
    }
  },

  // The whole file, as the desktop program writes it; empty when nothing is kept.
  text() {
    try {
      const kept = localStorage.getItem(this.key);
      return kept === null ? '' : this.byteOrderMark + kept;
    } catch {
      return '';
    }
  },

  clear() {
    try {
      localStorage.removeItem(this.key);
    } catch {
      // nothing kept, nothing to clear
    }
    this.show();
  },

  // Lines after the header.
  count() {
    return Math.max(0, this.text().split(schroefmaatShared.csvLineEnd).length - 2);
  },

  show() {
    const count = this.count();
    document.getElementById('results-count').textContent =
      count === 0 ? 'Nog geen resultaten bewaard.' : count + (count === 1 ? ' resultaat' : ' resultaten') + ' bewaard.';
    for (const id of ['results-download', 'results-clear']) document.getElementById(id).disabled = count === 0;
  },

  download() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([this.text()], { type: 'text/csv;charset=utf-8' }));
    link.download = 'resultaten.csv';
    link.click();
    URL.revokeObjectURL(link.href);
  },
};

resultsStore.show();
document.getElementById('results-download').addEventListener('click', (event) => {
  resultsStore.download();
  event.currentTarget.blur();  // the space bar belongs to the program
});
document.getElementById('results-clear').addEventListener('click', (event) => {
  if (confirm('Alle bewaarde resultaten in deze browser wissen?')) resultsStore.clear();
  event.currentTarget.blur();
});
