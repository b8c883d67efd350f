// What the platform keeps of a pupil: on record from the attempt's start, whenever the pupil
// leaves; never made worse by a later visit, a review or a visit without credit; and named by
// whatever the platform gives. On scorm-again's APIs of both versions as the stand-in platform.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dataModelProblems } from './support/scorm_data_model.mjs';
import { answerUntilReported, keptLine, lessonTimeout, openLesson, platformCalls, playUntilEnded, settle, versions } from './support/scorm_platform.mjs';
import { pressKeyText } from './support/browser.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';

const shared = sharedBrowser();

// What the platform holds at the end, read from its own data model.
const held = (page, version) => page.evaluate((v2004) => (v2004
  ? { score: platform.cmi.score.raw, status: platform.cmi.success_status, completion: platform.cmi.completion_status }
  : { score: platform.cmi.core.score.raw, status: platform.cmi.core.lesson_status }), version === '2004');

const records = {
  '1.2': {
    passed: { core: { entry: 'resume', lesson_status: 'passed', score: { raw: '100', min: '0', max: '100' } } },
    failed: { core: { entry: 'resume', lesson_status: 'failed', score: { raw: '40', min: '0', max: '100' } } },
    review: { core: { lesson_mode: 'review', lesson_status: 'failed', score: { raw: '40', min: '0', max: '100' } } },
    browse: { core: { lesson_mode: 'browse', lesson_status: 'not attempted' } },
    noCredit: { core: { credit: 'no-credit', lesson_status: 'failed', score: { raw: '40', min: '0', max: '100' } } },
  },
  '2004': {
    passed: { entry: 'resume', completion_status: 'completed', success_status: 'passed', score: { raw: '100', min: '0', max: '100', scaled: '1' } },
    failed: { entry: 'resume', completion_status: 'completed', success_status: 'failed', score: { raw: '40', min: '0', max: '100', scaled: '0.4' } },
    review: { mode: 'review', completion_status: 'completed', success_status: 'failed', score: { raw: '40', min: '0', max: '100', scaled: '0.4' } },
    browse: { mode: 'browse', completion_status: 'unknown', success_status: 'unknown' },
    noCredit: { credit: 'no-credit', completion_status: 'completed', success_status: 'failed', score: { raw: '40', min: '0', max: '100', scaled: '0.4' } },
  },
};

// Lesson 1 with one error of seven: 85.71, passed by the default 55.
const cases = [
  { record: 'passed', what: 'a resumed attempt after a passed 100 keeps the 100 and passed', holds: { score: '100', status: 'passed' } },
  { record: 'failed', what: 'a resumed attempt after a failed 40 reports its 85.71 and passed', holds: { score: '85.71', status: 'passed' } },
  { record: 'review', what: 'a review changes neither score nor status', holds: { score: '40', status: 'failed' }, silent: true },
  // A 1.2 platform marks a lesson browsed itself.
  { record: 'browse', what: 'browsing changes neither score nor status', holds: { score: '', status: { '1.2': 'browsed', 2004: 'unknown' } }, silent: true },
  { record: 'noCredit', what: 'a visit without credit changes neither score nor status', holds: { score: '40', status: 'failed' }, silent: true },
];

for (const version of ['1.2', '2004']) {
  for (const { record, what, holds, silent } of cases) {
    test(`SCORM ${version}: ${what}`, { timeout: lessonTimeout }, async () => {
      const lesson = await openLesson(shared.browser, 1, { version, record: records[version][record] });
      try {
        await playUntilEnded(lesson, 'names_one_error.replay', false);
        const names = versions[version];
        await lesson.page.waitForFunction((finish) => window.calls.some((call) => call.name === finish), names.finish);
        const calls = await platformCalls(lesson.page);
        assert.deepEqual(dataModelProblems(calls, version), []);
        const status = typeof holds.status === 'object' ? holds.status[version] : holds.status;
        assert.deepEqual({ score: (await held(lesson.page, version)).score, status: (await held(lesson.page, version)).status }, { score: holds.score, status });
        const sets = calls.filter((call) => call.name === names.setValue).map((call) => call.args[0]);
        if (silent) assert.deepEqual([...new Set(sets)], [names === versions['1.2'] ? 'cmi.core.session_time' : 'cmi.session_time']);
      } finally {
        await lesson.close();
      }
    });
  }
}

// A platform user with empty names (", ") is named by the number; with neither, the page asks.
test('a pupil is named by the number when the platform\'s name has no letter', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(shared.browser, 2, { record: { core: { student_name: ', ', student_id: 'jdevries' } } });
  try {
    await answerUntilReported(lesson, false);
    assert.equal((await keptLine(lesson.frame)).Leerling, 'jdevries');
    assert.match(await lesson.frame.evaluate(() => schroefmaat.resultSheet.sheet), /jdevries/);
    assert.doesNotMatch(await lesson.frame.evaluate(() => schroefmaat.resultSheet.sheet), /, +\(/);
    const overview = await lesson.frame.evaluate(() => schroefmaat.classOverview.page());
    assert.match(overview, /jdevries/);
    assert.doesNotMatch(overview, /,\s+\(jdevries\)/);
  } finally {
    await lesson.close();
  }
});

// With neither, the pupil is left unnamed, as on any server where the name is not asked.
test('with neither name nor number the pupil is left unnamed', { timeout: lessonTimeout }, async () => {
  for (const version of ['1.2', '2004']) {
    const empty = version === '1.2' ? { core: { student_name: '', student_id: '' } } : { learner_name: '', learner_id: '' };
    const lesson = await openLesson(shared.browser, 2, { version, record: empty });
    try {
      await answerUntilReported(lesson, false);
      assert.equal((await keptLine(lesson.frame)).Leerling, '');
    } finally {
      await lesson.close();
    }
  }
});

// A platform that stores each commit by a request to its server: the commits the page made
// of version (one a close), as the server received them, and the lesson in its frame.
async function storingLesson(version, store) {
  const stored = [];
  const commit = (request, response) => {
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => {
      stored.push(JSON.parse(body).cmi);
      response.writeHead(200, { 'Content-Type': 'application/json' }).end('{"result":"true","errorCode":0}');
    });
  };
  const lesson = await openLesson(shared.browser, 1, { version, store, files: { commit } });
  const v12 = version === '1.2';
  const begun = () => stored.some((cmi) => (v12 ? cmi.core?.lesson_status : cmi.completion_status) === 'incomplete');
  const spent = () => stored.some((cmi) => /[1-9]/.test((v12 ? cmi.core?.session_time : cmi.session_time) ?? ''));
  const until = async (done) => {
    for (const deadline = Date.now() + 10000; !done() && Date.now() < deadline; ) await new Promise((wait) => setTimeout(wait, 50));
  };
  return { lesson, stored, begun, spent, until };
}

// Tabs closed at moments through lesson 1, five of each version, whether the platform sends
// its commits asynchronously (as a page being dismissed may still do) or synchronously (as
// browsers refuse then): the attempt's start was committed while the page ran, so each close
// leaves it on record as begun. What a close itself still gets through is the browser's to
// allow (a loaded machine ends a closing tab sooner): how many also left the time spent is
// told, not judged.
for (const store of ['async', 'sync']) {
  test(`ten tabs closed mid-lesson on a platform storing by ${store} requests leave the attempt begun`, { timeout: lessonTimeout }, async (t) => {
    let timed = 0;
    for (let close = 0; close < 10; ++close) {
      const version = close % 2 ? '2004' : '1.2';
      const { lesson, stored, begun, spent, until } = await storingLesson(version, store);
      try {
        await until(begun);
        for (let k = 0; k < close; ++k) {
          await pressKeyText(lesson.driver, k % 2 ? ' ' : '\r');
          await settle(lesson.frame);
        }
        await lesson.page.close({ runBeforeUnload: true });
        if (store === 'async') await until(spent);
        assert.ok(begun(), `close ${close}, ${version}: not begun in ${JSON.stringify(stored)}`);
        if (spent()) ++timed;
      } finally {
        await lesson.server.close();
      }
    }
    t.diagnostic(`${timed} of 10 closes also left the time spent`);
  });
}

// Its frame removed while the platform's page stays: the finish goes out with the time spent.
test('a lesson whose frame is removed leaves the time spent on record', { timeout: lessonTimeout }, async () => {
  for (const version of ['1.2', '2004']) {
    const { lesson, stored, begun, spent, until } = await storingLesson(version, 'async');
    try {
      await until(begun);
      await pressKeyText(lesson.driver, '\r');
      await settle(lesson.frame);
      await lesson.page.evaluate(() => document.getElementById('sco').remove());
      await until(spent);
      assert.ok(spent(), `${version}: no time spent in ${JSON.stringify(stored)}`);
    } finally {
      await lesson.close();
    }
  }
});
