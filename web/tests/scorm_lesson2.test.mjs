// Lesson 2's SCO in the learning platform (SCORM 1.2), by keys and by taps at once: answered
// blindly until it reports (support/scorm_platform.mjs).
import { describe, test } from 'node:test';
import { answerUntilReported, assertReported, lessonTimeout, openLesson, parts, touchScreen } from './support/scorm_platform.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';

const shared = sharedBrowser();

// A tab closed on the results page, before the teacher's code: reported and finished. The two
// run at once, as the lesson takes its time.
describe('lesson 2 in its frame', { concurrency: true }, () => {
  for (const touch of [false, true]) {
    test(`lesson 2 by ${touch ? 'taps' : 'keys'}, its frame closed on the results page`, { timeout: lessonTimeout }, async () => {
      const lesson = await openLesson(shared.browser, 2, touch ? { pageOptions: touchScreen } : {});
      try {
        await answerUntilReported(lesson, touch);
        await lesson.page.evaluate(() => document.getElementById('sco').remove());
        await assertReported(lesson, { interactions: parts });
      } finally {
        await lesson.close();
      }
    });
  }
});
