// @ts-check
// The page inside a learning platform: it finds the SCORM API that a parent frame (or the
// opener's) offers, 2004 (API_1484_11) or 1.2 (API), starts the lesson its activity names
// (?les=1, 2 or 3) and reports each lesson's outcome there, as the program tells it
// (schroefmaat-lesson-outcome). Without an API the page runs as anywhere else. Every call is
// guarded: an API that refuses, throws or is slow never stops the lesson; the results stay in
// the browser's storage either way. A record is never made worse: in review or without credit
// nothing of score or status is reported, no status goes below the one read at the start,
// and no score below the one the platform holds.
schroefmaat.scormRuntime = {
  // The two versions' names of the same calls and elements.
  dialects: [
    {
      api: 'API_1484_11',
      initialize: 'Initialize', getValue: 'GetValue', setValue: 'SetValue', commit: 'Commit', finish: 'Terminate',
      lastError: 'GetLastError', errorString: 'GetErrorString',
      name: 'cmi.learner_name', id: 'cmi.learner_id', mode: 'cmi.mode', credit: 'cmi.credit',
      status: 'cmi.success_status', score: 'cmi.score', sessionTime: 'cmi.session_time',
      wrong: 'incorrect', response: 'learner_response',
    },
    {
      api: 'API',
      initialize: 'LMSInitialize', getValue: 'LMSGetValue', setValue: 'LMSSetValue', commit: 'LMSCommit', finish: 'LMSFinish',
      lastError: 'LMSGetLastError', errorString: 'LMSGetErrorString',
      name: 'cmi.core.student_name', id: 'cmi.core.student_id', mode: 'cmi.core.lesson_mode',
      credit: 'cmi.core.credit', status: 'cmi.core.lesson_status', score: 'cmi.core.score', sessionTime: 'cmi.core.session_time',
      wrong: 'wrong', response: 'student_response',
    },
  ],

  // A number as typed (.5, 5.) in the form 2004's reals take: digits on both sides of a point.
  /** @param {string} typed */
  real(typed) {
    return typed.replace(/^(-?)\./, '$10.').replace(/\.$/, '');
  },

  // A status is only ever raised: a lesson passed stays passed, whatever a later visit gives.
  // From low to high; a status the platform gives outside these counts as the lowest.
  statusRanks: [['not attempted', 'unknown'], ['browsed'], ['incomplete'], ['failed'], ['completed', 'passed']],
  /** @param {string} status */
  statusRank(status) {
    return Math.max(0, this.statusRanks.findIndex((rank) => rank.includes(status)));
  },

  /** @type {ScormApi | null} */
  api: null,
  /** @type {ScormDialect | null} */
  dialect: null,
  state: 'none',  // none: no API; open; finished; broken: it refused to start or threw
  startedAt: Date.now(),
  /** @type {number | null} */
  masteryScore: null,
  /** @type {string[][]} */
  pending: [],  // calls waiting for their turn: [call, ...arguments], call a dialect's key
  slowCall: 2000,  // ms: an API this slow is left alone, but for its finish
  slow: false,
  interactions: 0,
  pupilName: '',
  pupilId: '',
  launchData: '',
  reportsResults: true,  // false in review or browse mode, or without credit
  status: '',  // the best of what the platform held at the start and what was set since
  completion: '',  // 2004 only
  /** @type {number | null} */
  bestScore: null,

  // The standard search: up the window's parents, then the opener's, a few frames at most;
  // 2004's API before 1.2's.
  findApi() {
    const search = (/** @type {Window | null} */ start, /** @type {ScormDialect} */ dialect) => {
      /** @type {any} */
      let frame = start;
      for (let hops = 0; frame && hops <= 7; ++hops) {
        try {
          const api = frame[dialect.api];
          if (api && typeof api[dialect.initialize] === 'function') return api;
        } catch {
          // a frame of another origin: its API is not ours to see
        }
        if (frame.parent === frame) break;
        frame = frame.parent;
      }
      return null;
    };
    for (const dialect of this.dialects) {
      const api = search(window, dialect) || (window.opener ? search(window.opener, dialect) : null);
      if (api) return { api, dialect };
    }
    return null;
  },

  is2004() {
    return this.dialect === this.dialects[0];
  },

  // One API call now, its refusal or throw logged with the API's own error text.
  /** @param {string} key @param {string[]} args @returns {string} */
  call(key, ...args) {
    if (!this.api || this.state === 'broken') return '';
    const name = this.dialect[key];
    const started = performance.now();
    try {
      const result = this.api[name](...args);
      if (key !== 'getValue' && String(result) !== 'true') this.logError(name, args);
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
      const code = this.api[this.dialect.lastError]();
      console.warn(`schroefmaat: ${name}(${args.map((a) => JSON.stringify(a)).join(', ')}): fout ${code}: ${this.api[this.dialect.errorString](code)}`);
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

  /** @param {string} element @param {string} value */
  set(element, value) {
    this.later('setValue', element, value);
  },

  runPending() {
    const call = this.pending.shift();
    if (!call) return;
    const [key, ...args] = call;
    if (this.state === 'open' && (!this.slow || key === 'finish')) this.call(key, ...args);
    if (call[0] === 'finish') this.state = this.state === 'broken' ? 'broken' : 'finished';
    if (this.pending.length) setTimeout(() => this.runPending(), 0);
  },

  // All that waits, at once: the page is going away.
  runAllPending() {
    while (this.pending.length) this.runPending();
  },

  start() {
    const found = this.findApi();
    if (!found) return;
    ({ api: this.api, dialect: this.dialect } = found);
    this.state = 'open';
    if (this.call('initialize', '') !== 'true') {
      this.state = 'broken';
      return;
    }
    // A slow API is asked nothing more before the lesson starts.
    const get = (/** @type {string} */ element) => (this.slow ? '' : this.call('getValue', element));
    const dialect = this.dialect;
    const mastery = Number.parseFloat(get(this.is2004() ? 'cmi.scaled_passing_score' : 'cmi.student_data.mastery_score'));
    // 2004's is out of 1: 0.55 is 55, in hundredths so that it stays exactly 55.
    this.masteryScore = Number.isFinite(mastery) ? (this.is2004() ? Math.round(mastery * 10000) / 100 : mastery) : null;
    this.pupilName = get(dialect.name);
    this.pupilId = get(dialect.id);
    this.launchData = get('cmi.launch_data');
    const mode = get(dialect.mode);
    this.reportsResults = mode !== 'review' && mode !== 'browse' && get(dialect.credit) !== 'no-credit';
    this.status = get(dialect.status);
    const score = Number.parseFloat(get(dialect.score + '.raw'));
    this.bestScore = Number.isFinite(score) ? score : null;
    this.interactions = Number.parseInt(get('cmi.interactions._count'), 10) || 0;
    if (this.is2004()) this.completion = get('cmi.completion_status');
    if (!this.reportsResults) return;
    // Begun, and on record at once: left unset, a platform may take a lesson closed at once
    // for completed, and one the pupil leaves for never started.
    const begun = this.is2004() ? ['not attempted', 'unknown'].includes(this.completion) : this.status === 'not attempted';
    if (begun) {
      this.set(this.is2004() ? 'cmi.completion_status' : dialect.status, 'incomplete');
      if (!this.is2004()) this.status = 'incomplete';
      this.later('commit', '');
    }
  },

  // 1.2: HHHH:MM:SS.SS, the hours in two to four digits; 2004: an ISO 8601 duration.
  sessionTime() {
    const hundredths = Math.floor((Date.now() - this.startedAt) / 10);
    const hours = Math.min(9999, Math.floor(hundredths / 360000));
    const rest = hundredths - hours * 360000;
    const minutes = Math.floor(rest / 6000);
    const seconds = rest % 6000;
    if (this.is2004()) return `PT${hours}H${minutes}M${seconds / 100}S`;
    const two = (/** @type {number} */ n) => String(n).padStart(2, '0');
    return `${two(hours)}:${two(minutes)}:${two(Math.floor(seconds / 100))}.${two(seconds % 100)}`;
  },

  // The pass mark: the platform's (the package's masteryscore), else the one the program
  // checked in the page's settings (or its default).
  /** @param {number} masteryScore */
  passMark(masteryScore) {
    return this.masteryScore !== null ? this.masteryScore : masteryScore;
  },

  // Raised only: a status below the best one held is left unsaid.
  /** @param {string} status */
  raiseStatus(status) {
    if (this.statusRank(status) < this.statusRank(this.status)) return;
    this.status = status;
    this.set(this.dialect.status, status);
  },

  // A lesson's outcome as the program gives it: its score (unless the platform holds a
  // better one), status and question groups as interactions, then a commit, so that a tab
  // closed before the teacher's code still reports.
  /** @param {{ score: number, scoreText: string, masteryScore: number, interactions: LessonInteraction[] }} outcome */
  report({ score, scoreText, masteryScore, interactions }) {
    if (this.state !== 'open') return;
    if (this.reportsResults) this.reportResults(score, scoreText, masteryScore, interactions);
    this.set(this.dialect.sessionTime, this.sessionTime());
    this.later('commit', '');
  },

  /** @param {number} score @param {string} scoreText @param {number} masteryScore @param {LessonInteraction[]} interactions */
  reportResults(score, scoreText, masteryScore, interactions) {
    const { score: scoreElement, response, wrong } = this.dialect;
    if (this.bestScore === null || score >= this.bestScore) {
      this.bestScore = score;
      this.set(scoreElement + '.min', '0');
      this.set(scoreElement + '.max', '100');
      this.set(scoreElement + '.raw', scoreText);
      if (this.is2004()) this.set('cmi.score.scaled', String(Math.round(score * 100) / 10000));
    }
    if (this.is2004() && this.completion !== 'completed') {
      this.completion = 'completed';
      this.set('cmi.completion_status', 'completed');
    }
    this.raiseStatus(score >= this.passMark(masteryScore) ? 'passed' : 'failed');
    for (const part of interactions) {
      const n = `cmi.interactions.${this.interactions++}.`;
      this.set(n + 'id', part.id);
      this.set(n + 'type', 'numeric');
      if (part.studentResponse) this.set(n + response, this.is2004() ? this.real(part.studentResponse) : part.studentResponse);
      // 2004 gives a numeric answer as a range, min[:]max.
      this.set(n + 'correct_responses.0.pattern', this.is2004() ? `${part.correctResponse}[:]${part.correctResponse}` : part.correctResponse);
      this.set(n + 'result', part.correct ? 'correct' : wrong);
    }
  },

  // Once: at the lesson's end, or when the page goes away first.
  finish() {
    if (this.state !== 'open' || this.pending.some(([name]) => name === 'finish')) return;
    this.set(this.dialect.sessionTime, this.sessionTime());
    this.later('commit', '');
    this.later('finish', '');
  },

  // The page may not come back (a phone ends it unseen, a tab is closed): all that waits
  // goes now, with the time spent, while the page still runs.
  commitNow() {
    if (this.state !== 'open' || this.pending.some(([name]) => name === 'finish')) return;
    this.set(this.dialect.sessionTime, this.sessionTime());
    this.later('commit', '');
    this.runAllPending();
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
addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') schroefmaat.scormRuntime.commitNow();
});
// Leaving: the calls are made in the handler itself, as the page is dismissed.
for (const leaving of ['pagehide', 'beforeunload']) {
  addEventListener(leaving, () => {
    schroefmaat.scormRuntime.finish();
    schroefmaat.scormRuntime.runAllPending();
  });
}
