// The results of lessons 2 and 3, kept in the browser's own storage as the same CSV text as
// the desktop program's results file; they never leave the machine. The teacher panel
// counts them and offers them as resultaten.csv, or clears them. A line the storage cannot
// take (full, or forbidden) stays in the page and comes in the download too; the panel says
// so, as the desktop program shows such a line where the teacher types the code.
const resultsStore = {
  key: 'schroefmaat-resultaten',
  byteOrderMark: schroefmaatShared.csvByteOrderMark,
  header: '',
  unkept: [],  // lines the storage refused, in their order

  // The header comes without its byte-order mark (the text decoder drops it); text() puts
  // it back. Lines kept under an older header are set aside under their own key first, so
  // no line lands under a header of other columns. True when the storage took the line.
  append(header, line) {
    this.header = header.startsWith(this.byteOrderMark) ? header.slice(this.byteOrderMark.length) : header;
    let stored = true;
    try {
      if (this.unkept.length > 0) throw new Error('earlier lines not kept');  // keeps the order
      let kept = localStorage.getItem(this.key);
      if (kept !== null && !kept.startsWith(this.header)) {
        localStorage.setItem(this.key + '-oud-' + Date.now(), kept);
        kept = null;
      }
      localStorage.setItem(this.key, (kept === null ? this.header : kept) + line);
    } catch {
      this.unkept.push(line);
      teacherPanel.attention('results', true);
      stored = false;
    }
    this.show(teacherPanel.unlocked);
    return stored;
  },

  kept() {
    try {
      return localStorage.getItem(this.key);
    } catch {
      return null;
    }
  },

  // The whole file, as the desktop program writes it; empty when there is nothing.
  text() {
    const kept = this.kept() ?? (this.unkept.length > 0 ? this.header : null);
    return kept === null ? '' : this.byteOrderMark + kept + this.unkept.join('');
  },

  clear() {
    try {
      localStorage.removeItem(this.key);
    } catch {
      // nothing kept, nothing to clear
    }
    this.unkept = [];
    teacherPanel.attention('results', false);
    this.show(true);
  },

  // Lines kept after the header.
  count() {
    const kept = this.kept();
    return kept === null ? 0 : Math.max(0, kept.split(schroefmaatShared.csvLineEnd).length - 2);
  },

  // Only for the teacher: before the code, the panel shows nothing of the results.
  show(forTeacher) {
    const count = forTeacher ? this.count() : 0;
    const unkept = forTeacher ? this.unkept.length : 0;
    document.getElementById('results-count').textContent = !forTeacher ? ''
      : count === 0 ? 'Nog geen resultaten bewaard.' : count + (count === 1 ? ' resultaat' : ' resultaten') + ' bewaard.';
    const note = document.getElementById('results-unkept');
    note.hidden = unkept === 0;
    note.textContent = unkept === 0 ? ''
      : (unkept === 1 ? '1 resultaat kon' : unkept + ' resultaten konden') +
        ' de browser niet bewaren (de opslag is vol of niet toegestaan). Download ze nu: ze gaan verloren als de pagina sluit.';
    for (const id of ['results-download', 'results-clear']) document.getElementById(id).disabled = count + unkept === 0;
  },

  download() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([this.text()], { type: 'text/csv;charset=utf-8' }));
    link.download = 'resultaten.csv';
    link.click();
    URL.revokeObjectURL(link.href);
  },
};

document.getElementById('results-download').addEventListener('click', (event) => {
  if (teacherPanel.unlocked) resultsStore.download();
  event.currentTarget.blur();  // the space bar belongs to the program
});
document.getElementById('results-clear').addEventListener('click', (event) => {
  if (teacherPanel.unlocked && confirm('Alle bewaarde resultaten in deze browser wissen?')) resultsStore.clear();
  event.currentTarget.blur();
});
