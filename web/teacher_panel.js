// The teacher's panel, closed behind the small "Leraar" button: what lesson 3 will read
// from the reference file, whether an own code is in force, and notes on the settings.
// Pupils see only the picture, the heading and the line of help.
const teacherPanel = {
  needs: new Set(),  // what wants the teacher's attention: marked on the button

  element(id) {
    return document.getElementById(id);
  },

  toggle() {
    const panel = this.element('teacher-panel');
    panel.hidden = !panel.hidden;
    this.element('teacher-button').setAttribute('aria-expanded', String(!panel.hidden));
  },

  attention(what, needed) {
    if (needed) this.needs.add(what);
    else this.needs.delete(what);
    this.element('teacher-button').classList.toggle('attention', this.needs.size > 0);
  },

  // The code itself is shown nowhere.
  showCode(own) {
    this.element('code-status').textContent = own
      ? 'Er geldt een eigen code (uit schroefmaat-config.js).'
      : 'Er geldt de standaardcode. Zet een eigen code in schroefmaat-config.js: de standaardcode is openbaar.';
    this.attention('code', !own);
  },

  settingsNote(text) {
    const note = this.element('settings-note');
    note.textContent = text;
    note.hidden = false;
  },

  // where: how the file came; sizes: the ten sizes as the lesson reads them, or fault;
  // notes: what the teacher may want to look at in a file that is read.
  showReferenceFile(where, { sizes = null, fault = null, notes = [] }) {
    this.element('reference-status').textContent = where;
    const faultLine = this.element('reference-fault');
    faultLine.hidden = fault === null && notes.length === 0;
    faultLine.textContent = fault === null ? notes.map((note) => 'Let op: ' + note).join('\n') : 'Les 3 leest dit bestand niet: ' + fault;
    const list = this.element('reference-sizes');
    list.hidden = sizes === null;
    list.replaceChildren(...(sizes || []).map((size) => Object.assign(document.createElement('li'), { textContent: size + ' mm' })));
    this.attention('reference', sizes === null);
  },
};

for (const name of document.querySelectorAll('.reference-name')) name.textContent = schroefmaatShared.referenceFileName;
document.getElementById('teacher-button').addEventListener('click', (event) => {
  teacherPanel.toggle();
  // Keys are the program's again at once: a focused button would take the space bar.
  event.currentTarget.blur();
});
