// Lesson 3's SCO in the learning platform (SCORM 1.2), by keys and by taps, and under an API
// that throws, refuses or is slow (support/scorm_platform.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { assertReported, desktopScenarios, keptLine, lessonTimeout, measures, measuringFixture, openLesson, platformCalls, playUntilEnded, touchScreen } from './support/scorm_platform.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';

const shared = sharedBrowser();

// The platform's mastery score decides the status.
test('lesson 3 by keys: one interaction per measure, as typed against the reference', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(shared.browser, 3, { mastery: '80', files: measuringFixture('measuring_lesson') });
  try {
    await playUntilEnded(lesson, 'measuring_lesson.replay', false);
    const values = await assertReported(lesson, { interactions: measures });
    const [header, line] = readFileSync(join(desktopScenarios, 'measuring_lesson', 'expected_results.csv'), 'utf8').replace(/^\uFEFF/, '').split('\r\n');
    const names = header.split(';');
    const fields = line.split(';');
    // A field with a decimal comma is quoted.
    const column = (name) => fields[names.indexOf(name)].replace(/^"(.*)"$/, '$1').replace(',', '.');
    for (let k = 0; k < 10; ++k) {
      const n = `cmi.interactions.${k}.`;
      assert.equal(Number(values[n + 'correct_responses.0.pattern']), Number(column(`Referentie ${k + 1}`)));
      assert.equal(values[n + 'student_response'] ?? '', column(`Invoer ${k + 1}`));
      assert.equal(values[n + 'result'], column(`Oordeel ${k + 1}`) === 'goed' ? 'correct' : 'wrong');
    }
    assert.equal(values['cmi.core.score.raw'], String(Number(column('Cijfer')) * 10));
    assert.equal(values['cmi.core.lesson_status'], Number(values['cmi.core.score.raw']) >= 80 ? 'passed' : 'failed');
    // The platform's name and number go into the results line and the hand-in sheet.
    assert.equal((await keptLine(lesson.frame)).Leerling, '"Jansen, Piet (4711)"');
    assert.match(await lesson.frame.evaluate(() => schroefmaat.resultSheet.sheet), /Jansen, Piet \(4711\)/);
  } finally {
    await lesson.close();
  }
});

test('lesson 3 by taps', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(shared.browser, 3, { pageOptions: touchScreen, files: measuringFixture('measuring_by_pointer') });
  try {
    await playUntilEnded(lesson, 'measuring_by_pointer.replay', true);
    await assertReported(lesson, { interactions: measures });
  } finally {
    await lesson.close();
  }
});

// Whatever the API does, lesson 3 runs to its end and its line is kept in the browser.
for (const [api, what] of [['throws', 'throws'], ['refuses', 'refuses'], ['slow', 'is slow']]) {
  test(`an API that ${what} leaves the lesson running`, { timeout: lessonTimeout }, async () => {
    const lesson = await openLesson(shared.browser, 3, { api, files: measuringFixture('measuring_lesson') });
    try {
      await playUntilEnded(lesson, 'measuring_lesson.replay', false);
      assert.equal(await lesson.frame.evaluate(() => document.documentElement.dataset.exitStatus), '0');
      assert.match(await lesson.frame.evaluate(() => schroefmaat.resultsStore.text()), /\r\n[^\r\n]*;3;/);
      const calls = await platformCalls(lesson.page);
      assert.equal(calls[0].name, 'LMSInitialize');
      assert.ok(calls.filter((call) => call.name === 'LMSFinish').length <= 1);
      assert.deepEqual(lesson.page.problems, []);
    } finally {
      await lesson.close();
    }
  });
}
