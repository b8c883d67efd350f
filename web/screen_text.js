// The screen's text beside the picture, for a screen reader: every line the program shows,
// top to bottom and left to right, in a part of the page that is not seen, and the lines that
// are new told once through a polite live region. The program hands it over only when the
// text changed (never for blinking or the running clock), so a page that waits stays idle.
// The picture's label says whether it is a drawing, which is never put into words: it may
// hold the answer.
const screenTextLabels = { text: 'Het scherm van de les', picture: 'Tekening bij de opdracht' };
let screenTextShown = new Set();  // the lines on show, as "row:column:text"

// Letters spaced out for the eye, words two blanks apart ("G e l e z e n ?  K l i k"), are
// read as words: a screen reader would spell them.
function screenTextWords(piece) {
  return /^\S(?: {1,2}\S){3,}$/.test(piece) ? piece.split('  ').map((word) => word.replaceAll(' ', '')).join(' ') : piece;
}

// The pieces of each row, apart where three or more blanks stand between them: a page's text
// and the score box beside it are two lines, "0  Goed !" is one.
function screenTextLines(rows) {
  const lines = [];
  rows.forEach((row, index) => {
    for (const piece of row.matchAll(/\S+(?: {1,2}\S+)*/g)) lines.push({ key: `${index + 1}:${piece.index + 1}:${piece[0]}`, text: screenTextWords(piece[0]) });
  });
  return lines;
}

function screenTextParagraphs(lines) {
  return lines.map((line) => Object.assign(document.createElement('p'), { textContent: line.text }));
}

addEventListener('schroefmaat-text', ({ detail: { picture, rows } }) => {
  const lines = screenTextLines(rows);
  document.getElementById('screen-lines').replaceChildren(...screenTextParagraphs(lines));
  const fresh = lines.filter((line) => !screenTextShown.has(line.key));
  screenTextShown = new Set(lines.map((line) => line.key));
  if (fresh.length) document.getElementById('screen-news').replaceChildren(...screenTextParagraphs(fresh));
  document.getElementById('screen').setAttribute('aria-label', picture ? screenTextLabels.picture : screenTextLabels.text);
});
