// @ts-check
// On a touch device, a row of keys under the picture: the four arrows, SPATIE, RETURN, 1 to
// 4, and "Toetsenbord", which opens the device's keyboard so the teacher can type the code
// that a lesson asks for (the "Leraar" button at the top is the teacher panel's). The
// row appears at once where the device says it has touch, otherwise at the first touch.
schroefmaat.touchKeys = {
  // Each key: its label, its key text, what a screen reader says.
  keys: [
    ['\u2190', schroefmaatShared.keyTexts.ArrowLeft, 'Pijl naar links'],
    ['\u2191', schroefmaatShared.keyTexts.ArrowUp, 'Pijl omhoog'],
    ['\u2193', schroefmaatShared.keyTexts.ArrowDown, 'Pijl omlaag'],
    ['\u2192', schroefmaatShared.keyTexts.ArrowRight, 'Pijl naar rechts'],
    ['SPATIE', ' ', 'Spatiebalk'],
    ['RETURN', schroefmaatShared.keyTexts.Enter, 'RETURN'],
    ['1', '1', '1'],
    ['2', '2', '2'],
    ['3', '3', '3'],
    ['4', '4', '4'],
  ],

  /** @returns {HTMLElement} */
  build() {
    const row = document.createElement('nav');
    row.id = 'touch-keys';
    row.hidden = true;
    row.setAttribute('aria-label', 'Toetsen');
    for (const [label, text, spoken] of this.keys) {
      const key = document.createElement('button');
      key.type = 'button';
      key.textContent = label;
      key.setAttribute('aria-label', spoken);
      // On the press itself, not the click: no delay, no focus taken, no double-tap zoom.
      key.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        schroefmaat.webPage.typeKey(text);
      });
      row.append(key);
    }

    // The device's keyboard types into this field; each character goes on to the program.
    const code = document.createElement('input');
    code.id = 'touch-code';
    // A hardware keyboard typing here types into the program, as on the picture. Only the
    // Leraar key focuses it: Tab passes the unseen field by.
    code.setAttribute('data-program-keys', '');
    code.tabIndex = -1;
    code.type = 'text';
    code.autocomplete = 'off';
    code.setAttribute('autocapitalize', 'characters');
    code.setAttribute('autocorrect', 'off');
    code.spellcheck = false;
    code.setAttribute('aria-label', 'Code van de leraar');
    // Out of the page with the row: on a desktop the panel's field is the one of that name.
    code.hidden = true;
    code.addEventListener('input', () => {
      for (const character of code.value) if (schroefmaat.isTypedCharacter(character)) schroefmaat.webPage.typeKey(character);
      code.value = '';
    });
    code.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') code.blur();
    });
    const keyboard = document.createElement('button');
    keyboard.type = 'button';
    keyboard.textContent = 'Toetsenbord';
    keyboard.setAttribute('aria-label', 'Toetsenbord openen, voor de code die de les vraagt');
    // Focus must come from the tap itself, or the device keeps its keyboard closed.
    keyboard.addEventListener('click', () => code.focus());
    row.append(keyboard);

    /** @type {HTMLElement} */ (document.querySelector('main')).after(row, code);
    return row;
  },

  // The page's other controls grow to a finger's size too (the stylesheet's .touch).
  show() {
    /** @type {HTMLElement} */ (this.row).hidden = false;
    document.getElementById('touch-code').hidden = false;
    document.documentElement.classList.add('touch');
  },

  /** @type {HTMLElement | null} */
  row: null,
};

schroefmaat.touchKeys.row = schroefmaat.touchKeys.build();
if (navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches) schroefmaat.touchKeys.show();
addEventListener('pointerdown', (event) => {
  if (event.pointerType === 'touch') schroefmaat.touchKeys.show();
}, true);
