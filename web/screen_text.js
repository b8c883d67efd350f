// @ts-check
// The screen's text beside the picture, for a screen reader: every line the program shows,
// top to bottom and left to right, in a part of the page that is not seen, and the lines that
// are new told once through a polite live region. The program hands it over only when the
// text changed (never for blinking or the running clock), so a page that waits stays idle.
// The picture's label says whether it is a drawing, which is never put into words: it may
// hold the answer.
schroefmaat.screenText = {
  labels: { text: 'Het scherm van de les', picture: 'Tekening bij de opdracht' },
  /** @type {Set<string>} */
  shown: new Set(),  // the lines on show, as "row:column:text"

  // Letters spaced out for the eye, words two blanks apart ("G e l e z e n ?  K l i k"), are
  // read as words: a screen reader would spell them.
  /** @param {string} piece */
  words(piece) {
    return /^\S(?: {1,2}\S){3,}$/.test(piece) ? piece.split('  ').map((word) => word.replaceAll(' ', '')).join(' ') : piece;
  },

  // The pieces of each row, apart where three or more blanks stand between them: a page's
  // text and the score box beside it are two lines, "0  Goed !" is one.
  /** @param {string[]} rows */
  lines(rows) {
    /** @type {{ key: string, text: string }[]} */
    const lines = [];
    rows.forEach((row, index) => {
      for (const piece of row.matchAll(/\S+(?: {1,2}\S+)*/g)) lines.push({ key: `${index + 1}:${(piece.index ?? 0) + 1}:${piece[0]}`, text: this.words(piece[0]) });
    });
    return lines;
  },

  /** @param {{ text: string }[]} lines */
  paragraphs(lines) {
    return lines.map((line) => Object.assign(document.createElement('p'), { textContent: line.text }));
  },

  /** @param {boolean} picture @param {string[]} rows */
  show(picture, rows) {
    const lines = this.lines(rows);
    /** @type {HTMLElement} */ (document.getElementById('screen-lines')).replaceChildren(...this.paragraphs(lines));
    const fresh = lines.filter((line) => !this.shown.has(line.key));
    this.shown = new Set(lines.map((line) => line.key));
    if (fresh.length) /** @type {HTMLElement} */ (document.getElementById('screen-news')).replaceChildren(...this.paragraphs(fresh));
    /** @type {HTMLElement} */ (document.getElementById('screen')).setAttribute('aria-label', picture ? this.labels.picture : this.labels.text);
  },
};

addEventListener('schroefmaat-text', (event) => {
  const { picture, rows } = /** @type {CustomEvent<{ picture: boolean, rows: string[] }>} */ (event).detail;
  schroefmaat.screenText.show(picture, rows);
});
