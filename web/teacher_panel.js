// @ts-check
// The teacher's panel behind the "Leraar" button. It opens with the teacher's code, checked
// as the lessons check it; before that it shows nothing of the reference file, the results
// or their clearing (only the settings maker, which holds nothing secret), and closing it
// locks it again. Pupils see only the picture, the heading
// and the line of help; the yellow dot on the button asks for the teacher's attention.
schroefmaat.teacherPanel = {
  /** @type {Set<string>} */
  needs: new Set(),  // what wants the teacher's attention: marked on the button
  unlocked: false,
  /** @type {{ where: string, sizes: string[] | null, fault: string | null, notes: string[], picked: boolean } | null} */
  reference: null,   // what lesson 3 will read, as last told: shown once unlocked

  /** @param {string} id @returns {HTMLElement} */
  element(id) {
    return document.getElementById(id);
  },

  isOpen() {
    return !this.element('teacher-panel').hidden;
  },

  /** @param {boolean} open */
  show(open) {
    this.element('teacher-panel').hidden = !open;
    this.element('teacher-button').setAttribute('aria-expanded', String(open));
    if (!open) this.lock();
  },

  // A wrong code says so, at once to a screen reader too, and opens nothing; the check is the
  // program's own, a promise.
  /** @param {string} typed */
  async unlock(typed) {
    const right = await schroefmaat.program.teacherCodeMatches(typed);
    // Closed while the code was being checked: it stays locked.
    if (!this.isOpen()) return;
    this.showWrongCode(!right);
    if (!right) return;
    this.unlocked = true;
    this.element('teacher-lock').hidden = true;
    this.element('teacher-content').hidden = false;
    this.render();
  },

  lock() {
    this.unlocked = false;
    this.element('teacher-lock').hidden = false;
    this.showWrongCode(false);
    this.element('teacher-content').hidden = true;
    this.render();
  },

  // The alert is there from the start and gets its text: an alert that appears may go untold.
  /** @param {boolean} wrong */
  showWrongCode(wrong) {
    this.element('teacher-code-wrong').textContent = wrong ? 'Dat is niet de code van de leraar.' : '';
    this.element('teacher-code').setAttribute('aria-invalid', String(wrong));
  },

  /** @param {string} what @param {boolean} needed */
  attention(what, needed) {
    if (needed) this.needs.add(what);
    else this.needs.delete(what);
    const button = this.element('teacher-button');
    button.classList.toggle('attention', this.needs.size > 0);
    if (this.needs.size > 0) button.setAttribute('aria-describedby', 'teacher-attention');
    else button.removeAttribute('aria-describedby');
  },

  // The code itself is shown nowhere.
  /** @param {boolean} own */
  showCode(own) {
    this.element('code-status').textContent = own
      ? 'Er geldt een eigen code (uit schroefmaat-config.js).'
      : 'Er geldt de standaardcode. Zet een eigen code in schroefmaat-config.js: de standaardcode is openbaar.';
    this.attention('code', !own);
  },

  /** @param {string} text */
  settingsNote(text) {
    const note = this.element('settings-note');
    note.textContent = text;
    note.hidden = false;
  },

  /** @param {string} text */
  offlineNote(text) {
    this.element('offline-note').textContent = text;
    this.element('offline').hidden = false;
  },

  // where: which file is in force and how it came; sizes: the ten sizes as the lesson reads
  // them, or fault; notes: what the teacher may want to look at in a file that is read;
  // picked: whether the teacher can take it away again.
  /** @param {string} where @param {{ sizes?: string[] | null, fault?: string | null, notes?: string[], picked?: boolean }} reading */
  showReferenceFile(where, { sizes = null, fault = null, notes = [], picked = false }) {
    this.reference = { where, sizes, fault, notes, picked };
    this.attention('reference', sizes === null);
    this.render();
  },

  // What is secret is put in only while the panel is open with the code.
  render() {
    const shown = this.unlocked && this.reference ? this.reference : { where: '', sizes: null, fault: null, notes: [], picked: false };
    this.element('reference-status').textContent = shown.where;
    const faultLine = this.element('reference-fault');
    faultLine.hidden = shown.fault === null && shown.notes.length === 0;
    faultLine.textContent = shown.fault === null
      ? shown.notes.map((note) => 'Let op: ' + note).join('\n') : 'Les 3 leest dit bestand niet: ' + shown.fault;
    const list = this.element('reference-sizes');
    list.hidden = shown.sizes === null;
    list.replaceChildren(...(shown.sizes || []).map((size) => Object.assign(document.createElement('li'), { textContent: size + ' mm' })));
    this.element('reference-forget').hidden = !shown.picked;
    schroefmaat.resultsStore.show(this.unlocked);
  },
};

for (const name of document.querySelectorAll('.reference-name')) name.textContent = schroefmaatShared.referenceFileName;
document.getElementById('teacher-button').addEventListener('click', (event) => {
  schroefmaat.teacherPanel.show(!schroefmaat.teacherPanel.isOpen());
  if (schroefmaat.teacherPanel.isOpen()) {
    schroefmaat.teacherPanel.element('teacher-code').focus();
    return;
  }
  // Closed by a mouse click, the keys are the program's again at once: a focused button would
  // take the space bar. From the keyboard the focus stays on the button.
  if (event.detail !== 0) schroefmaat.webPage.screen().focus({ preventScroll: true });
});
document.getElementById('teacher-lock').addEventListener('submit', async (event) => {
  event.preventDefault();
  const field = /** @type {HTMLInputElement} */ (schroefmaat.teacherPanel.element('teacher-code'));
  const typed = field.value;
  field.value = '';
  await schroefmaat.teacherPanel.unlock(typed);
  // The form is gone once the panel opens: the focus goes on into the panel.
  if (schroefmaat.teacherPanel.unlocked) schroefmaat.teacherPanel.element('teacher-heading').focus();
});
// Escape closes the panel, wherever the focus is but on the picture (whose keys are the
// program's), and gives the keys back to the picture.
addEventListener('keydown', (event) => {
  if (event.key !== 'Escape' || event.defaultPrevented || !schroefmaat.teacherPanel.isOpen()) return;
  event.preventDefault();
  schroefmaat.teacherPanel.show(false);
  schroefmaat.webPage.screen().focus({ preventScroll: true });
});
// The file pickers are buttons, which take the focus as a label round a file field cannot;
// each opens its hidden field.
for (const [button, field] of [['reference-pick', 'reference-file'], ['overview-pick', 'overview-files']])
  document.getElementById(button).addEventListener('click', () => document.getElementById(field).click());
