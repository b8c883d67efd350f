// On a touch device, a row of keys under the picture: the four arrows, SPATIE, RETURN, 1 to
// 4, and "Leraar", which opens the device's keyboard so the teacher can type the code. The
// row appears at once where the device says it has touch, otherwise at the first touch.
const webTouchKeys = [
  ['\u2190', '\0K', 'Pijl naar links'],
  ['\u2191', '\0H', 'Pijl omhoog'],
  ['\u2193', '\0P', 'Pijl omlaag'],
  ['\u2192', '\0M', 'Pijl naar rechts'],
  ['SPATIE', ' ', 'Spatiebalk'],
  ['RETURN', '\r', 'RETURN'],
  ['1', '1', '1'],
  ['2', '2', '2'],
  ['3', '3', '3'],
  ['4', '4', '4'],
];

const webTouchStyle = `
  #touch-keys { flex: none; display: flex; flex-wrap: wrap; justify-content: center; gap: 0.4em; padding: 0.4em; margin-top: 1em;
                touch-action: none; user-select: none; -webkit-user-select: none; -webkit-touch-callout: none; }
  #touch-keys[hidden] { display: none; }
  #touch-keys button { min-width: 3em; min-height: 2.6em; font-size: 1.1em; touch-action: none; }
  #touch-code { position: fixed; left: 0; bottom: 0; width: 1px; height: 1px; opacity: 0; font-size: 16px; border: 0; padding: 0; }
  main, #screen { user-select: none; -webkit-user-select: none; -webkit-touch-callout: none; }
`;

function buildTouchKeys() {
  const style = document.createElement('style');
  style.textContent = webTouchStyle;
  document.head.append(style);

  const row = document.createElement('nav');
  row.id = 'touch-keys';
  row.hidden = true;
  row.setAttribute('aria-label', 'Toetsen');
  // (No destructuring here: the build's script optimiser cannot read it.)
  for (const entry of webTouchKeys) {
    const key = document.createElement('button');
    key.type = 'button';
    key.textContent = entry[0];
    key.setAttribute('aria-label', entry[2]);
    // On the press itself, not the click: no delay, no focus taken, no double-tap zoom.
    key.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      webPage.typeKey(entry[1]);
    });
    row.append(key);
  }

  // The device's keyboard types into this field; each character goes on to the program.
  const code = document.createElement('input');
  code.id = 'touch-code';
  code.type = 'text';
  code.autocomplete = 'off';
  code.setAttribute('autocapitalize', 'characters');
  code.setAttribute('autocorrect', 'off');
  code.spellcheck = false;
  code.setAttribute('aria-label', 'Code van de leraar');
  code.addEventListener('input', () => {
    for (const character of code.value) if (character >= ' ' && character <= '~') webPage.typeKey(character);
    code.value = '';
  });
  code.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') code.blur();
  });
  const teacher = document.createElement('button');
  teacher.type = 'button';
  teacher.textContent = 'Leraar';
  teacher.setAttribute('aria-label', 'Toetsenbord voor de code van de leraar');
  // Focus must come from the tap itself, or the device keeps its keyboard closed.
  teacher.addEventListener('click', () => code.focus());
  row.append(teacher);

  document.querySelector('main').after(row, code);
  return row;
}

const webTouchRow = buildTouchKeys();

function showTouchKeys() {
  webTouchRow.hidden = false;
}

if (navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches) showTouchKeys();
addEventListener('pointerdown', (event) => {
  if (event.pointerType === 'touch') showTouchKeys();
}, true);
