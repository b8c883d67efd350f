// Presses and wheel turns on the canvas, for the program's pointer. A press is kept as the
// fraction of the picture's width and height where it fell; the program turns that into a
// pixel of the frame on show. Only a few wait at a time, so a storm of taps cannot pile up.
// Wheel movement that makes one step: a notch of most mice, in pixels or in lines.
const webWheelStep = { pixels: 100, lines: 3 };
let webWheelTravel = 0;

function queuePointer(event) {
  if (webPage.pointer.length >= schroefmaatShared.pointerEventsKept || 'exitStatus' in document.documentElement.dataset) return;
  webPage.pointer.push(event);
  webPage.wake();
}

function onCanvasPointerDown(event) {
  if (event.button !== 0) return;
  // No text selection, no emulated mouse events after a touch; the keys go to the picture.
  event.preventDefault();
  webPage.screen().focus({ preventScroll: true });
  const box = webPage.screen().getBoundingClientRect();
  const x = (event.clientX - box.left) / box.width;
  const y = (event.clientY - box.top) / box.height;
  if (!(x >= 0 && x < 1 && y >= 0 && y < 1)) return;
  queuePointer({ kind: schroefmaatShared.pointerKinds.press, x, y, steps: 0 });
}

function onCanvasWheel(event) {
  event.preventDefault();
  const lines = event.deltaMode === WheelEvent.DOM_DELTA_LINE;
  const step = lines ? webWheelStep.lines : webWheelStep.pixels;
  webWheelTravel += event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? event.deltaY * step : event.deltaY;
  const steps = Math.trunc(webWheelTravel / step);
  if (steps === 0) return;
  webWheelTravel -= steps * step;
  // Scrolling up (negative deltaY) turns the wheel away from the user.
  queuePointer({ kind: schroefmaatShared.pointerKinds.wheel, x: 0, y: 0, steps: -steps });
}

webPage.screen().addEventListener('pointerdown', onCanvasPointerDown);
webPage.screen().addEventListener('wheel', onCanvasWheel, { passive: false });
webPage.screen().style.touchAction = 'none';
