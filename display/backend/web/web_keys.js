// @ts-check
// Key texts of the page's key events, the same as the desktop program's: a printable ASCII
// character, or the text the program's key table (schroefmaatShared.keyTexts) gives a
// control or extended key.

// The key text of a keydown event, or null for a key the program has no use for. Keys held
// with Ctrl, Alt or Meta stay the browser's (AltGr, which some layouts need for characters
// such as @, counts as neither).
/** @param {KeyboardEvent} event @returns {string | null} */
schroefmaat.keyTextOf = (event) => {
  if (event.isComposing) return null;
  if ((event.ctrlKey || event.altKey || event.metaKey) && !event.getModifierState('AltGraph')) return null;
  const key = event.key;
  if (key.length === 1) return key >= ' ' && key <= '~' ? key : null;
  return Object.prototype.hasOwnProperty.call(schroefmaatShared.keyTexts, key) ? schroefmaatShared.keyTexts[key] : null;
};
