// @ts-check
// The pupil's hand-in: once lesson 2 or 3 has kept its line, the button beside "Leraar"
// downloads the lesson's result sheet (the program makes it), a page to print or hand in.
schroefmaat.resultSheet = {
  lesson: '',
  sheet: '',  // HTML

  /** @param {string} lesson @param {string} sheet */
  offer(lesson, sheet) {
    const button = /** @type {HTMLButtonElement} */ (document.getElementById('sheet-button'));
    this.lesson = lesson;
    this.sheet = sheet;
    button.textContent = 'Resultaatblad les ' + lesson;
    button.hidden = false;
  },

  download() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([this.sheet], { type: 'text/html;charset=utf-8' }));
    link.download = 'resultaatblad-les-' + this.lesson + '.html';
    link.click();
    URL.revokeObjectURL(link.href);
  },
};

document.getElementById('sheet-button').addEventListener('click', (event) => {
  schroefmaat.resultSheet.download();
  /** @type {HTMLElement} */ (event.currentTarget).blur();  // the space bar belongs to the program
});
