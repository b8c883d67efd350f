// The desktop program's replay scenarios, on the page in each engine: the same keys give the
// same pixels.
// Scenarios that set the driver's clock have no counterpart on the page. Lesson 2 draws its
// questions from the clock, so on the page only the end of its run is compared: it is
// written to end alike whatever is asked.
import { describe, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openPage } from './support/browser.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import assert from 'node:assert/strict';
import { pageEngines } from './support/engines.mjs';
import { expectedResults, playScenario, readScenario, replayScenario, servedFiles, withoutStampsAndNames } from './support/scenario.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';

const scenarioPaths = [
  join(projectRoot, 'tests', 'scenarios', 'menu.replay'),
  join(projectRoot, 'tests', 'scenarios', 'names_help_page.replay'),
  join(projectRoot, 'tests', 'scenarios', 'measuring_lesson.replay'),
  join(projectRoot, 'tests', 'scenarios', 'measuring_file_missing.replay'),
  join(projectRoot, 'tests', 'scenarios', 'pupil_name.replay'),
  join(projectRoot, 'tests', 'scenarios', 'pupil_name_letters.replay'),
  join(projectRoot, 'web', 'tests', 'scenarios', 'teacher_code.replay'),
  join(projectRoot, 'web', 'tests', 'scenarios', 'teacher_code_hash.replay'),
];

const scenariosEndedAlike = [join(projectRoot, 'tests', 'scenarios', 'reading_setting_exercise.replay')];

for (const engine of pageEngines) {
  describe(engine.name, { skip: engine.absent ?? false }, () => {
    const shared = sharedBrowser(undefined, engine);

    for (const path of [...scenarioPaths, ...scenariosEndedAlike]) {
      const scenario = readScenario(path);
      const lastStepOnly = scenariosEndedAlike.includes(path);
      test(`scenario ${scenario.name}${lastStepOnly ? ', its end' : ''}`, async () => {
        const replayed = replayScenario(scenario);
        const server = await serveFolder(pageFolder, servedFiles(scenario));
        try {
          const page = await openPage(shared.browser, server.url + 'index.html');
          await playScenario(page, scenario, replayed, { lastStepOnly });
          // The lines the page keeps are the lines the desktop program writes.
          const results = expectedResults(scenario);
          if (results !== null) {
            assert.equal(withoutStampsAndNames(await page.evaluate(() => schroefmaat.resultsStore.text())), results);
            // The pupil's hand-in of the lesson just ended, made by the program from its line
            // (downloads are seen in Chromium only: the Firefox driver does not report them).
            const lesson = /;([23]);/.exec(results.split('\r\n').at(-2))[1];
            assert.equal(await page.textContent('#sheet-button'), 'Resultaatblad les ' + lesson);
            if (engine.chromium) {
              const [download] = await Promise.all([page.waitForEvent('download'), page.click('#sheet-button')]);
              assert.equal(download.suggestedFilename(), `resultaatblad-les-${lesson}.html`);
              assert.match(readFileSync(await download.path(), 'utf8'), new RegExp(`resultaat van les ${lesson}`));
            }
          }
          if (page.problems.length) throw new Error(page.problems.join('\n'));
          await page.close();
        } finally {
          await server.close();
        }
      });
    }
  });
}
