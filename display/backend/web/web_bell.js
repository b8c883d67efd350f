// @ts-check
// The bell: an 800 Hz square wave for a quarter of a second, on any audio context (the
// page's own, or an offline one that renders it for a test).
/** @param {BaseAudioContext} context */
schroefmaat.playBell = (context) => {
  const oscillator = context.createOscillator();
  oscillator.type = 'square';
  oscillator.frequency.value = 800;
  const loudness = context.createGain();
  loudness.gain.value = 0.2;  // a bell, not an alarm
  oscillator.connect(loudness).connect(context.destination);
  oscillator.start(context.currentTime);
  oscillator.stop(context.currentTime + 0.25);
};
