// @ts-check
// The page inside a learning platform: it finds the SCORM 1.2 API that a parent frame (or
// the opener's) offers, starts the lesson its activity names (?les=1, 2 or 3) and reports
// each lesson's outcome there, as the program tells it (schroefmaat-lesson-outcome). Without
// an API the page runs as anywhere else. Every call is guarded: an API that refuses, throws
// or is slow never stops the lesson; the results stay in the browser's storage either way.
schroefmaat.scormRuntime = {
  /** @type {ScormApi | null} */
  api: null,
  state: 'none',  // none: no API; open; finished; broken: it refused to start or threw
  startedAt: Date.now(),
  masteryScore: null,
  /** @type {string[][]} */
  pending: [],  // calls waiting for their turn: [name, ...arguments]
  slowCall: 2000,  // ms: an API this slow is left alone, but for its finish
  slow: false,
  interactions: 0,
  pupilName: '',
  pupilId: '',
  launchData: '',

  // The standard search: up the window's parents, then the opener's, a few frames at most.
  findApi() {
    const search = (/** @type {Window | null} */ start) => {
      let frame = start;
      for (let hops = 0; frame && hops <= 7; ++hops) {
        try {
          if (frame.API && typeof frame.API.LMSInitialize === 'function') return frame.API;
        } catch {
          // a frame of another origin: its API is not ours to see
        }
        if (frame.parent === frame) break;
        frame = frame.parent;
      }
      return null;
    };
    return search(window) || (window.opener ? search(window.opener) : null);
  },

  // One API call now, its refusal or throw logged with the API's own error text.
  /** @param {string} name @param {string[]} args @returns {string} */
  call(name, ...args) {
    if (!this.api || this.state === 'broken') return '';
    const started = performance.now();
    try {
      const result = this.api[name](...args);
      if (name !== 'LMSGetValue' && String(result) !== 'true') this.logError(name, args);
      return result === undefined || result === null ? '' : String(result);
    } catch (error) {
      console.warn(`schroefmaat: ${name} faalde: ${error && /** @type {Error} */ (error).message}`);
      this.state = 'broken';
      return '';
    } finally {
      if (performance.now() - started > this.slowCall) this.slow = true;
    }
  },

  /** @param {string} name @param {string[]} args */
  logError(name, args) {
    try {
      const code = this.api.LMSGetLastError();
      console.warn(`schroefmaat: ${name}(${args.map((a) => JSON.stringify(a)).join(', ')}): fout ${code}: ${this.api.LMSGetErrorString(code)}`);
    } catch {
      console.warn(`schroefmaat: ${name} geweigerd`);
    }
  },

  // Calls wait for a turn of their own, so the lesson goes on between them.
  /** @param {string[]} call */
  later(...call) {
    this.pending.push(call);
    if (this.pending.length === 1) setTimeout(() => this.runPending(), 0);
  },

  runPending() {
    const call = this.pending.shift();
    if (!call) return;
    const [name, ...args] = call;
    if (this.state === 'open' && (!this.slow || name === 'LMSFinish')) this.call(name, ...args);
    if (call[0] === 'LMSFinish') this.state = this.state === 'broken' ? 'broken' : 'finished';
    if (this.pending.length) setTimeout(() => this.runPending(), 0);
  },

  // All that waits, at once: the page is going away.
  runAllPending() {
    while (this.pending.length) this.runPending();
  },

  start() {
    this.api = this.findApi();
    if (!this.api) return;
    this.state = 'open';
    if (this.call('LMSInitialize', '') !== 'true') {
      this.state = 'broken';
      return;
    }
    // A slow API is asked nothing more before the lesson starts.
    const get = (/** @type {string} */ element) => (this.slow ? '' : this.call('LMSGetValue', element));
    const mastery = Number.parseFloat(get('cmi.student_data.mastery_score'));
    this.masteryScore = Number.isFinite(mastery) ? mastery : null;
    this.pupilName = get('cmi.core.student_name');
    this.pupilId = get('cmi.core.student_id');
    this.launchData = get('cmi.launch_data');
    // Left unset, a platform takes a lesson closed at once for completed.
    if (get('cmi.core.lesson_status') === 'not attempted') this.later('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
  },

  // HHHH:MM:SS.SS, the hours in two to four digits.
  sessionTime() {
    const hundredths = Math.floor((Date.now() - this.startedAt) / 10);
    const hours = Math.min(9999, Math.floor(hundredths / 360000));
    const two = (/** @type {number} */ n) => String(n).padStart(2, '0');
    const rest = hundredths - hours * 360000;
    return `${two(hours)}:${two(Math.floor(rest / 6000))}:${two(Math.floor((rest % 6000) / 100))}.${two(rest % 100)}`;
  },

  // The pass mark: the platform's (the package's masteryscore), else the one the program
  // checked in the page's settings (or its default).
  /** @param {number} masteryScore */
  passMark(masteryScore) {
    return this.masteryScore !== null ? this.masteryScore : masteryScore;
  },

  // A lesson's outcome as the program gives it: its score, and its question groups as
  // interactions, then a commit, so that a tab closed before the teacher's code still reports.
  /** @param {{ score: number, scoreText: string, masteryScore: number, interactions: LessonInteraction[] }} outcome */
  report({ score, scoreText, masteryScore, interactions }) {
    if (this.state !== 'open') return;
    this.later('LMSSetValue', 'cmi.core.score.min', '0');
    this.later('LMSSetValue', 'cmi.core.score.max', '100');
    this.later('LMSSetValue', 'cmi.core.score.raw', scoreText);
    this.later('LMSSetValue', 'cmi.core.lesson_status', score >= this.passMark(masteryScore) ? 'passed' : 'failed');
    for (const part of interactions) {
      const n = `cmi.interactions.${this.interactions++}.`;
      this.later('LMSSetValue', n + 'id', part.id);
      this.later('LMSSetValue', n + 'type', 'numeric');
      if (part.studentResponse) this.later('LMSSetValue', n + 'student_response', part.studentResponse);
      this.later('LMSSetValue', n + 'correct_responses.0.pattern', part.correctResponse);
      this.later('LMSSetValue', n + 'result', part.correct ? 'correct' : 'wrong');
    }
    this.later('LMSSetValue', 'cmi.core.session_time', this.sessionTime());
    this.later('LMSCommit', '');
  },

  // Once: at the lesson's end, or when the page goes away first.
  finish() {
    if (this.state !== 'open' || this.pending.some(([name]) => name === 'LMSFinish')) return;
    this.later('LMSSetValue', 'cmi.core.session_time', this.sessionTime());
    this.later('LMSFinish', '');
  },

  // The program's arguments: the lesson the activity names in its address or its launch
  // data (alone; none is the menu), and the pupil's name and number for the results line.
  programArguments() {
    const lesson = new URLSearchParams(location.search).get('les') ?? new URLSearchParams(this.launchData).get('les') ?? '';
    return [lesson, this.pupilName, this.pupilId];
  },
};

schroefmaat.scormRuntime.start();
addEventListener('schroefmaat-lesson-outcome', (event) => schroefmaat.scormRuntime.report(/** @type {CustomEvent} */ (event).detail));
// Once finished, the platform's activity cannot report again: it is started anew there.
addEventListener('schroefmaat-ended', () => {
  if (schroefmaat.scormRuntime.state !== 'open') return;
  schroefmaat.scormRuntime.finish();
  document.getElementById('start-again').hidden = true;
  document.getElementById('ended-text').append(' Je score staat in de leeromgeving.');
});
// A page put away may never come back (phones end it unseen): what waits goes at once.
addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') schroefmaat.scormRuntime.runAllPending();
});
addEventListener('pagehide', () => {
  schroefmaat.scormRuntime.finish();
  schroefmaat.scormRuntime.runAllPending();
});
