// Lesson 1's SCO in the learning platform (SCORM 1.2), by keys and by taps, played to its end
// (support/scorm_platform.mjs), and the page's own mastery score where the platform gives none.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertReported, lessonTimeout, openLesson, packageCodeLine, playUntilEnded, schoolConfig, touchScreen } from './support/scorm_platform.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';

const shared = sharedBrowser();

test('lesson 1 by keys: seven right answers, 100 and passed, reported at its end page', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(shared.browser, 1);
  try {
    await playUntilEnded(lesson, 'names_all_right.replay', false);
    await assertReported(lesson, { score: '100', status: 'passed', interactions: [] });
    assert.equal(await lesson.frame.evaluate(() => document.documentElement.dataset.exitStatus), '0');
    assert.match(await lesson.frame.locator('#ended-text').textContent(), /Je score staat in de leeromgeving\.$/);
    assert.equal(await lesson.frame.locator('#start-again').isVisible(), false);
    assert.deepEqual(lesson.page.problems, []);
  } finally {
    await lesson.close();
  }
});

test('lesson 1 by taps on a touch screen, named by the launch data alone', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(shared.browser, 1, { pageOptions: touchScreen, launch: true });
  try {
    await playUntilEnded(lesson, 'names_by_pointer.replay', true);
    await assertReported(lesson, { interactions: [] });
  } finally {
    await lesson.close();
  }
});

// One error of seven is 85.71: passed by the default, failed by the page's own 90.
test('without the platform\'s mastery score the one the program read in the page\'s settings decides', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(shared.browser, 1, { files: { 'schroefmaat-config.js': schoolConfig(packageCodeLine(), '90') } });
  try {
    await playUntilEnded(lesson, 'names_one_error.replay', false);
    await assertReported(lesson, { score: '85.71', status: 'failed', interactions: [] });
  } finally {
    await lesson.close();
  }
});
