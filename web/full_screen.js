// A button, not a double-click on the picture: two quick presses there are two answers.
const fullScreenButton = document.getElementById('full-screen');
fullScreenButton.hidden = !document.fullscreenEnabled;
fullScreenButton.addEventListener('click', () => document.documentElement.requestFullscreen());
