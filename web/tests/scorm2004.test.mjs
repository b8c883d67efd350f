// The SCORM 2004 packages: each lesson's SCO done to its end by keys and by taps in the frame
// of a parent page that offers the 2004 API (scorm-again's Scorm2004API), every call checked
// against the 2004 data model itself.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dataModelProblems } from './support/scorm_data_model.mjs';
import {
  answerUntilReported, assertReported, keptLine, lessonTimeout, measures, measuringFixture, openLesson, parts,
  playUntilEnded, touchScreen,
} from './support/scorm_platform.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';

const shared = sharedBrowser();
const version = '2004';

// The checker itself: a sound session passes, and each fault of a content object is found.
test('the 2004 data model check finds what a strict platform refuses', () => {
  const set = (element, value) => ({ name: 'SetValue', args: [element, value], result: 'true' });
  const session = (...sets) => [
    { name: 'Initialize', args: [''], result: 'true' },
    ...sets,
    { name: 'Commit', args: [''], result: 'true' },
    { name: 'Terminate', args: [''], result: 'true' },
  ];
  const scores = [set('cmi.score.min', '0'), set('cmi.score.max', '100'), set('cmi.score.raw', '85.71'), set('cmi.score.scaled', '0.8571')];
  const interaction = [set('cmi.interactions.0.id', 'meting_1'), set('cmi.interactions.0.type', 'numeric')];
  assert.deepEqual(dataModelProblems(session(...scores, set('cmi.completion_status', 'completed'), set('cmi.success_status', 'passed'),
    set('cmi.session_time', 'PT0H1M2.5S'), ...interaction, set('cmi.interactions.0.learner_response', '0.5'),
    set('cmi.interactions.0.correct_responses.0.pattern', '0.5[:]0.5'), set('cmi.interactions.0.result', 'incorrect')), version), []);
  const faults = [
    session(...scores.slice(0, 3), set('cmi.score.scaled', '0.5')),
    session(set('cmi.score.scaled', '1.5')),
    session(set('cmi.score.raw', '85.123456789')),
    session(set('cmi.completion_status', 'passed')),
    session(set('cmi.success_status', 'completed')),
    session(set('cmi.core.lesson_status', 'passed')),
    session(set('cmi.session_time', '0000:01:02.5')),
    session(set('cmi.session_time', 'PT5.123S')),
    session(set('cmi.session_time', 'PT')),
    session(set('cmi.learner_name', 'Piet')),
    session(set('cmi.interactions.0.id', 'meting 1')),
    session(set('cmi.interactions.1.id', 'meting_2')),
    session(...interaction, set('cmi.interactions.0.learner_response', '')),
    session(...interaction, set('cmi.interactions.0.learner_response', '.5')),
    session(...interaction, set('cmi.interactions.0.learner_response', '5.')),
    session(...interaction, set('cmi.interactions.0.correct_responses.0.pattern', '0.5')),
    session(...interaction, set('cmi.interactions.0.correct_responses.0.pattern', '0.5[:]0.5'), set('cmi.interactions.0.correct_responses.1.pattern', '1[:]1')),
    session(...interaction, set('cmi.interactions.0.result', 'wrong')),
    session(...interaction, set('cmi.interactions.0.student_response', '0.5')),
    session().slice(1),
    session().filter((call) => call.name !== 'Commit'),
    [...session(), set('cmi.score.raw', '50')],
    [{ name: 'LMSInitialize', args: [''], result: 'true' }, ...session().slice(1)],
  ];
  for (const calls of faults) assert.notDeepEqual(dataModelProblems(calls, version), [], JSON.stringify(calls));
});

const lessons = [
  { lesson: 1, touch: false, play: 'names_all_right.replay', expected: { score: '100', status: 'passed', interactions: [] } },
  { lesson: 1, touch: true, play: 'names_by_pointer.replay', expected: { interactions: [] } },
  { lesson: 2, touch: false, expected: { interactions: parts } },
  { lesson: 2, touch: true, expected: { interactions: parts } },
  { lesson: 3, touch: false, play: 'measuring_lesson.replay', fixture: 'measuring_lesson', expected: { interactions: measures } },
  { lesson: 3, touch: true, play: 'measuring_by_pointer.replay', fixture: 'measuring_by_pointer', expected: { interactions: measures } },
];

for (const { lesson, touch, play, fixture, expected } of lessons) {
  test(`SCORM 2004: lesson ${lesson} by ${touch ? 'taps' : 'keys'} to its end`, { timeout: lessonTimeout }, async () => {
    const files = fixture ? measuringFixture(fixture) : {};
    const page = await openLesson(shared.browser, lesson, { version, files, ...(touch ? { pageOptions: touchScreen } : {}) });
    try {
      if (play) await playUntilEnded(page, play, touch);
      else {
        // Lesson 2 ends behind the teacher's code: left on its results page.
        await answerUntilReported(page, touch);
        await page.page.evaluate(() => document.getElementById('sco').remove());
      }
      const values = await assertReported(page, expected);
      if (lesson === 3) {
        for (const k of measures.keys()) {
          const pattern = values[`cmi.interactions.${k}.correct_responses.0.pattern`];
          assert.match(pattern, /^(\d+(\.\d+)?)\[:\]\1$/);
          assert.ok(['correct', 'incorrect'].includes(values[`cmi.interactions.${k}.result`]));
        }
        assert.equal((await keptLine(page.frame)).Leerling, '"Jansen, Piet (4711)"');
      }
      assert.match(values['cmi.session_time'], /^PT\d+H\d+M\d+(\.\d{1,2})?S$/);
      assert.deepEqual(page.page.problems, []);
    } finally {
      await page.close();
    }
  });
}

// One error of seven is 85.71: the platform's pass mark out of 1 decides, to the hundredth.
test('SCORM 2004: the platform\'s scaled passing score decides the status', { timeout: lessonTimeout }, async () => {
  for (const [mastery, status] of [['0.8571', 'passed'], ['0.8572', 'failed']]) {
    const page = await openLesson(shared.browser, 1, { version, mastery });
    try {
      await playUntilEnded(page, 'names_one_error.replay', false);
      await assertReported(page, { score: '85.71', status, interactions: [] });
    } finally {
      await page.close();
    }
  }
});
