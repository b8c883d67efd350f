// @ts-check
// The page side of the web backend: the queue of key texts and the wake-up of a program
// that waits, the canvas and its size, the bell, the screen's text and the ended state. The
// page's own UI hears of the text through the 'schroefmaat-text' event and of the end
// through 'schroefmaat-ended'; the program calls it through display/backend/web/page_calls.h.
schroefmaat.webPage = {
  /** @type {string[]} */
  keys: [],
  /** @type {PagePointerEvent[]} */
  pointer: [],  // presses and wheel turns on the canvas (web_pointer.js)
  waitingForKey: false,  // the program asked for a key and found none
  /** @type {(() => void) | null} */
  wakeUp: null,
  /** @type {AudioContext | null} */
  audio: null,
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  audioRest: undefined,
  canvasWidth: 0,   // the size the picture should have, in device pixels
  canvasHeight: 0,
  /** @type {{ address: number, width: number, height: number, pixels: Uint8Array | null } | null} */
  picture: null,    // the picture last shown, as the program drew it
  frames: 0,        // frames shown so far, and when the last one was: for measurements
  lastFrameAt: 0,
  waits: 0,         // waits for input begun: the program's wake-ups, for tests

  /** @type {CanvasRenderingContext2D | null} */
  context: null,    // the canvas's, anew with each size

  /** @returns {HTMLCanvasElement} */
  screen() {
    return /** @type {HTMLCanvasElement} */ (document.getElementById('screen'));
  },

  /** @param {number} width @param {number} height */
  resizeCanvas(width, height) {
    const canvas = this.screen();
    canvas.width = width;
    canvas.height = height;
    // Opaque: the browser need not blend the picture with what lies under it.
    this.context = canvas.getContext('2d', { alpha: false });
  },

  // One scaled area of the picture (a view of the program's memory), at its place.
  /** @param {Uint8Array} pixels @param {number} x @param {number} y @param {number} width @param {number} height */
  put(pixels, x, y, width, height) {
    const view = new Uint8ClampedArray(/** @type {ArrayBuffer} */ (pixels.buffer), pixels.byteOffset, pixels.length);
    this.context.putImageData(new ImageData(view, width, height), x, y);
  },

  /** @param {number} address @param {number} width @param {number} height */
  shown(address, width, height) {
    this.picture = { address, width, height, pixels: null };
    ++this.frames;
    this.lastFrameAt = performance.now();
  },

  // The picture last shown (RGBA at the mode's size), read from the program's memory, or
  // kept when the program ended.
  pictureRgba() {
    const picture = this.picture;
    if (!picture) return null;
    return picture.pixels || schroefmaat.program.bytes(picture.address, picture.width * picture.height * 4);
  },

  // The oldest key text queued (undefined: none, and the program now waits for one).
  takeKey() {
    const key = this.keys.shift();
    this.waitingForKey = key === undefined;
    return key;
  },

  // The oldest pointer event queued, or undefined.
  takePointer() {
    const next = this.pointer.shift();
    if (next !== undefined) this.waitingForKey = false;
    return next;
  },

  // Resolves when a key arrives or the time is up, whichever is first.
  /** @param {number} milliseconds @returns {Promise<void>} */
  waitForKey(milliseconds) {
    ++this.waits;
    return new Promise((/** @type {(value?: undefined) => void} */ resolve) => {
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

  // An audio context costs the browser's audio service time even while suspended, so one
  // lives only while a bell sounds. Browsers allow sound once the user did something on the
  // page; before that the bell is silent.
  beep() {
    if (!this.audio) {
      if (typeof AudioContext !== 'function' || !navigator.userActivation.hasBeenActive) return;
      this.audio = new AudioContext();
    }
    const audio = this.audio;
    audio.resume().then(() => schroefmaat.playBell(audio));
    clearTimeout(this.audioRest);
    this.audioRest = setTimeout(() => {
      this.audio = null;
      audio.close();
    }, 1000);
  },

  // The screen's text changed: whether it is a graphics page, its lines in reading order
  // (from the program a line each as "ROW COLUMN TEXT", to the page's UI as { row, column,
  // text }), and while an arrow chooses among drawn controls the one under its tip ('' for
  // none; null when no arrow chooses).
  /** @param {boolean} picture @param {string} text @param {string | null} pointedControl */
  showText(picture, text, pointedControl) {
    const lines = text.split('\n').filter((line) => line !== '').map((line) => {
      const [row, column] = line.split(' ', 2);
      return { row: Number(row), column: Number(column), text: line.slice(row.length + column.length + 2) };
    });
    dispatchEvent(new CustomEvent('schroefmaat-text', { detail: { picture, lines, pointedControl } }));
  },

  // The program has ended with this exit status (and a reason, or ''): input stops, the
  // picture is kept, and the page's UI says so (ended_note.js).
  /** @param {number} status @param {string} reason */
  ended(status, reason) {
    if (this.picture && !this.picture.pixels) this.picture.pixels = this.pictureRgba();
    this.keys.length = 0;
    this.pointer.length = 0;
    this.waitingForKey = false;
    document.documentElement.dataset.exitStatus = String(status);
    dispatchEvent(new CustomEvent('schroefmaat-ended', { detail: { status, reason } }));
  },

  // A key text for the program, from the keyboard or a key on the page. A full type-ahead
  // drops the key with the bell, as a full keyboard buffer did.
  /** @param {string} text */
  typeKey(text) {
    if ('exitStatus' in document.documentElement.dataset) return;
    if (this.keys.length >= schroefmaatShared.typeAheadKeys) {
      this.beep();
      return;
    }
    this.keys.push(text);
    this.wake();
  },

  // Runs the program again from its start, once it has ended; one that never started (its
  // files did not load) is loaded anew.
  startAgain() {
    if (!schroefmaat.program.ready()) {
      location.reload();
      return;
    }
    delete document.documentElement.dataset.exitStatus;
    schroefmaat.program.startAgain();
  },

  // Keys are the program's while the focus is on the picture (or on a field marked to pass
  // them on), or on nothing; on a button or in the teacher's panel they are the page's.
  /** @param {EventTarget | null} target */
  takesKeysAt(target) {
    return target === document.body || target === document.documentElement || (target instanceof Element && target.hasAttribute('data-program-keys'));
  },

  /** @param {KeyboardEvent} event */
  onKeyDown(event) {
    if ('exitStatus' in document.documentElement.dataset) return;
    if (!this.takesKeysAt(event.target)) return;
    const text = schroefmaat.keyTextOf(event);
    if (text === null) return;
    // The page keeps the keys the program uses: no scrolling, no going back, no reloading.
    event.preventDefault();
    this.typeKey(text);
  },

  // The picture takes the largest 4:3 area of the room under the heading, centred on black,
  // on whole device pixels (the room may start between two, under a heading that wraps); the
  // program scales it to exactly that many pixels.
  fit() {
    const canvas = this.screen();
    const room = /** @type {HTMLElement} */ (canvas.parentElement).getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const left = Math.ceil(room.left * ratio);
    const top = Math.ceil(room.top * ratio);
    const roomWidth = Math.floor(room.right * ratio) - left;
    const roomHeight = Math.floor(room.bottom * ratio) - top;
    const wide = roomWidth * 3 >= roomHeight * 4;
    const width = Math.max(1, wide ? Math.floor((roomHeight * 4) / 3) : roomWidth);
    const height = Math.max(1, wide ? roomHeight : Math.floor((roomWidth * 3) / 4));
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    canvas.style.left = (left - room.left * ratio + Math.floor((roomWidth - width) / 2)) / ratio + 'px';
    canvas.style.top = (top - room.top * ratio + Math.floor((roomHeight - height) / 2)) / ratio + 'px';
    if (width === this.canvasWidth && height === this.canvasHeight) return;
    this.canvasWidth = width;
    this.canvasHeight = height;
    this.wake();
  },
};

addEventListener('keydown', (event) => schroefmaat.webPage.onKeyDown(event), true);
addEventListener('resize', () => schroefmaat.webPage.fit());
// The room under the heading changes with the window and with the heading's height.
new ResizeObserver(() => schroefmaat.webPage.fit()).observe(/** @type {HTMLElement} */ (document.querySelector('main')));
schroefmaat.webPage.fit();
