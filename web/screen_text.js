// @ts-check
// The screen's text beside the picture, for a screen reader: the lines the program shows, in
// the reading order the program gives them (display/reading_lines.h), in a part of the page
// that is not seen. The lines new with a change stand together in a polite live region, as
// one paragraph, so a screen reader tells them once and in order; at the next change they
// join the others, in reading order, outside it. Every line therefore stands in the page
// once. The program hands the text over only when it changed (never for blinking or the
// running clock), so a page that waits stays idle. The picture's label says whether it is a
// drawing, which is never put into words: it may hold the answer. Where an arrow chooses
// among drawn controls, a last line says which one it points at.
schroefmaat.screenText = {
  labels: { text: 'Het scherm van de les', picture: 'Tekening bij de opdracht' },
  /** @type {Set<string>} */
  shown: new Set(),  // each line on show as "row column text"

  /** @param {string} control */
  pointed(control) {
    return control === '' ? 'Pijl niet op een knop' : `Pijl op ${control}`;
  },

  /** @param {boolean} picture @param {ShownLine[]} lines @param {string | null} pointedControl */
  show(picture, lines, pointedControl) {
    const wanted = lines.map(({ row, column, text }) => ({ key: `${row} ${column} ${text}`, text }));
    if (pointedControl !== null) wanted.push({ key: `arrow ${pointedControl}`, text: this.pointed(pointedControl) });
    const kept = wanted.filter((line) => this.shown.has(line.key));
    const fresh = wanted.filter((line) => !this.shown.has(line.key));
    this.shown = new Set(wanted.map((line) => line.key));
    document.getElementById('screen-lines').replaceChildren(...kept.map((line) => Object.assign(document.createElement('p'), { textContent: line.text })));
    const news = document.createElement('p');
    for (const line of fresh) news.append(line.text, document.createElement('br'));
    document.getElementById('screen-news').replaceChildren(...(fresh.length ? [news] : []));
    document.getElementById('screen').setAttribute('aria-label', picture ? this.labels.picture : this.labels.text);
  },
};

addEventListener('schroefmaat-text', (event) => {
  const { picture, lines, pointedControl } = /** @type {CustomEvent<{ picture: boolean, lines: ShownLine[], pointedControl: string | null }>} */ (event).detail;
  schroefmaat.screenText.show(picture, lines, pointedControl);
});
