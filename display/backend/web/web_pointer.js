// @ts-check
// Presses and wheel turns on the canvas, for the program's pointer. A press is kept as the
// fraction of the picture's width and height where it fell; the program turns that into a
// pixel of the frame on show. Only a few wait at a time, so a storm of taps cannot pile up.
schroefmaat.pointer = {
  // Wheel movement that makes one step: a notch of most mice, in pixels or in lines.
  wheelStep: { pixels: 100, lines: 3 },
  wheelTravel: 0,

  /** @param {PagePointerEvent} event */
  queue(event) {
    const webPage = schroefmaat.webPage;
    if (webPage.pointer.length >= schroefmaatShared.pointerEventsKept || 'exitStatus' in document.documentElement.dataset) return;
    webPage.pointer.push(event);
    webPage.wake();
  },

  /** @param {PointerEvent} event */
  onPointerDown(event) {
    if (event.button !== 0) return;
    // No text selection, no emulated mouse events after a touch; the keys go to the picture.
    event.preventDefault();
    const screen = schroefmaat.webPage.screen();
    screen.focus({ preventScroll: true });
    const box = screen.getBoundingClientRect();
    const x = (event.clientX - box.left) / box.width;
    const y = (event.clientY - box.top) / box.height;
    if (!(x >= 0 && x < 1 && y >= 0 && y < 1)) return;
    this.queue({ kind: schroefmaatShared.pointerKinds.press, x, y, steps: 0 });
  },

  /** @param {WheelEvent} event */
  onWheel(event) {
    event.preventDefault();
    const lines = event.deltaMode === WheelEvent.DOM_DELTA_LINE;
    const step = lines ? this.wheelStep.lines : this.wheelStep.pixels;
    this.wheelTravel += event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? event.deltaY * step : event.deltaY;
    const steps = Math.trunc(this.wheelTravel / step);
    if (steps === 0) return;
    this.wheelTravel -= steps * step;
    // Scrolling up (negative deltaY) turns the wheel away from the user.
    this.queue({ kind: schroefmaatShared.pointerKinds.wheel, x: 0, y: 0, steps: -steps });
  },
};

schroefmaat.webPage.screen().addEventListener('pointerdown', (event) => schroefmaat.pointer.onPointerDown(event));
schroefmaat.webPage.screen().addEventListener('wheel', (event) => schroefmaat.pointer.onWheel(event), { passive: false });
schroefmaat.webPage.screen().style.touchAction = 'none';
