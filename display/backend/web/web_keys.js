// Key texts of the page's key events, the same as the desktop program's: a printable ASCII
// character, RETURN, backspace, tab and escape, or character 0 and the scan character of an
// extended key. Without Num Lock the browser already reports the keypad as cursor keys.
const webControlKeys = new Map([['Enter', '\r'], ['Backspace', '\b'], ['Tab', '\t'], ['Escape', '\x1b']]);
const webScanCharacters = new Map([
  ['ArrowUp', 'H'], ['ArrowDown', 'P'], ['ArrowLeft', 'K'], ['ArrowRight', 'M'],
  ['Home', 'G'], ['End', 'O'], ['PageUp', 'I'], ['PageDown', 'Q'], ['Insert', 'R'], ['Delete', 'S'],
  ['F1', ';'], ['F2', '<'], ['F3', '='], ['F4', '>'], ['F5', '?'],
  ['F6', '@'], ['F7', 'A'], ['F8', 'B'], ['F9', 'C'], ['F10', 'D'],
]);

// The key text of a keydown event, or null for a key the program has no use for. Keys held
// with Ctrl, Alt or Meta stay the browser's (AltGr, which some layouts need for characters
// such as @, counts as neither).
function keyTextOf(event) {
  if (event.isComposing) return null;
  if ((event.ctrlKey || event.altKey || event.metaKey) && !event.getModifierState('AltGraph')) return null;
  const key = event.key;
  if (key.length === 1) return key >= ' ' && key <= '~' ? key : null;
  if (webControlKeys.has(key)) return webControlKeys.get(key);
  if (webScanCharacters.has(key)) return '\0' + webScanCharacters.get(key);
  return null;
}
