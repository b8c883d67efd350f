// A button, not a double-click on the picture: two quick presses there are two answers.
const fullScreenButton = document.getElementById('full-screen');
fullScreenButton.hidden = !document.fullscreenEnabled;
fullScreenButton.addEventListener('click', (event) => {
  document.documentElement.requestFullscreen();
  // After a mouse click the keys are the program's again, as on the Leraar button.
  if (event.detail !== 0) webPage.screen().focus({ preventScroll: true });
});
