// @ts-check
// Once the program has ended, the picture dims under a note that says why, in the words the
// program gives its exit status; where it can, a button starts the program again.
addEventListener('schroefmaat-ended', (event) => {
  const { status, reason } = /** @type {CustomEvent<{ status: number, reason: string }>} */ (event).detail;
  const note = schroefmaatShared.endedNotes[status] ?? schroefmaatShared.endedNotes[schroefmaatShared.endedOtherwise];
  document.getElementById('screen').classList.add('ended');
  document.getElementById('ended-text').textContent = (reason ? reason + ' ' : '') + note.text;
  const startAgain = document.getElementById('start-again');
  startAgain.hidden = !note.startAgain;
  document.getElementById('ended').hidden = false;
  // The focus goes to the button, which reads the note as its description, or to the note.
  (note.startAgain ? startAgain : document.getElementById('ended-text')).focus();
});

document.getElementById('start-again').addEventListener('click', () => {
  document.getElementById('ended').hidden = true;
  document.getElementById('screen').classList.remove('ended');
  document.getElementById('screen').focus({ preventScroll: true });
  schroefmaat.webPage.startAgain();
});
