// @ts-check
// A button, not a double-click on the picture: two quick presses there are two answers.
{
  const button = /** @type {HTMLButtonElement} */ (document.getElementById('full-screen'));
  button.hidden = !document.fullscreenEnabled;
  button.addEventListener('click', (event) => {
    document.documentElement.requestFullscreen();
    // After a mouse click the keys are the program's again, as on the Leraar button.
    if (event.detail !== 0) schroefmaat.webPage.screen().focus({ preventScroll: true });
  });
}
