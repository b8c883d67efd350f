// @ts-check
// Key texts of the page's key events, the same as the desktop program's: one typed character
// (any but a control character), or the text the program's key table
// (schroefmaatShared.keyTexts) gives a control or extended key.

// Whether a text of one character is one the program takes as typed (as IsTypedCharacter):
// any but a control character.
/** @param {string} character */
schroefmaat.isTypedCharacter = (character) => /^\P{Cc}$/u.test(character);

// The key text of a keydown event, or null for a key the program has no use for. Keys held
// with Ctrl, Alt or Meta stay the browser's (AltGr, which some layouts need for characters
// such as @, counts as neither).
/** @param {KeyboardEvent} event @returns {string | null} */
schroefmaat.keyTextOf = (event) => {
  if (event.isComposing) return null;
  if ((event.ctrlKey || event.altKey || event.metaKey) && !event.getModifierState('AltGraph')) return null;
  const key = event.key;
  if (schroefmaat.isTypedCharacter(key)) return key;
  return Object.prototype.hasOwnProperty.call(schroefmaatShared.keyTexts, key) ? schroefmaatShared.keyTexts[key] : null;
};
