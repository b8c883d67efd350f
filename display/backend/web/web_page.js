// The page side of the web backend: the queue of key texts and the wake-up of a program
// that waits, the canvas, the bell, and the note when the program has ended.
const webPage = {
  keys: [],
  waitingForKey: false,  // the program asked for a key and found none
  wakeUp: null,
  audio: null,
  audioRest: null,
  frames: 0,        // frames presented so far, and when the last one was: for measurements
  lastFrameAt: 0,

  screen() {
    return document.getElementById('screen');
  },

  present(pixels, width, height) {
    const canvas = this.screen();
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      fitScreen();
    }
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    ++this.frames;
    this.lastFrameAt = performance.now();
  },

  // Resolves when a key arrives or the time is up, whichever is first.
  waitForKey(milliseconds) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => this.wake(), milliseconds);
      this.wakeUp = () => {
        clearTimeout(timer);
        resolve();
      };
    });
  },

  wake() {
    const wakeUp = this.wakeUp;
    this.wakeUp = null;
    if (wakeUp) wakeUp();
  },

  // A running audio context keeps the browser's audio service busy even in silence, so it
  // runs only while a bell sounds.
  beep() {
    const audio = this.audio;
    if (!audio) return;
    audio.resume().then(() => playBell(audio));
    clearTimeout(this.audioRest);
    this.audioRest = setTimeout(() => audio.suspend(), 1000);
  },

  ended(status, reason) {
    removeEventListener('keydown', onPageKeyDown, true);
    document.documentElement.dataset.exitStatus = String(status);
    const note = document.getElementById('status');
    note.textContent = (reason ? reason + ' ' : '') +
      'Het programma is gestopt. Laad de pagina opnieuw om weer te beginnen.';
  },
};

function onPageKeyDown(event) {
  const text = keyTextOf(event);
  if (text === null) return;
  // The page keeps the keys the program uses: no scrolling, no going back, no reloading.
  event.preventDefault();
  // Browsers allow sound only after the user did something, so the bell starts here.
  if (!webPage.audio && typeof AudioContext === 'function') {
    webPage.audio = new AudioContext();
    webPage.audio.suspend();
  }
  webPage.keys.push(text);
  webPage.wake();
}

// The picture at 4:3, as large as fits; when it can, a whole number of device pixels per
// row, so that every row is equally tall.
function fitScreen() {
  const canvas = webPage.screen();
  const ratio = window.devicePixelRatio || 1;
  const roomHeight = (window.innerHeight - document.getElementById('bar').offsetHeight) * ratio;
  let height = Math.min(roomHeight, (window.innerWidth * ratio * 3) / 4);
  if (height >= canvas.height) height = Math.floor(height / canvas.height) * canvas.height;
  canvas.style.height = height / ratio + 'px';
  canvas.style.width = (height * 4) / 3 / ratio + 'px';
}

addEventListener('keydown', onPageKeyDown, true);
addEventListener('resize', fitScreen);
// The bar below the picture grows when its notes get longer, or wrap on a narrow window.
new ResizeObserver(fitScreen).observe(document.getElementById('bar'));
webPage.screen().addEventListener('dblclick', () => document.documentElement.requestFullscreen());
fitScreen();
