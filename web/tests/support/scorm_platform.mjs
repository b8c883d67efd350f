// A learning platform for the package's tests: the package unpacked, each lesson's SCO
// opened in the frame of a parent page that offers the SCORM 1.2 API (scorm-again, a test
// dependency only), played to its end, and what it reported checked against the data model
// itself. Each test file of the package makes one with scormPlatform(), at its top.
import { before } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pressKeyText } from './browser.mjs';
import { projectRoot, webBuild } from './paths.mjs';
import { pointAt, programWaits, readScenario } from './scenario.mjs';
import { dataModelProblems, lastValues } from './scorm12_data_model.mjs';
import { sharedBrowser } from './shared_browser.mjs';
import { serveFolder } from './static_server.mjs';
import { readZip } from './zip_reader.mjs';

export const packageZip = join(webBuild, 'schroefmaat-scorm12.zip');
export const desktopScenarios = join(projectRoot, 'tests', 'scenarios');
const platformFiles = {
  'platform.html': readFileSync(new URL('./scorm_parent.html', import.meta.url)),
  'scorm12.js': readFileSync(new URL('../../node_modules/scorm-again/dist/scorm12.js', import.meta.url)),
};
export const lessonTimeout = 180000;
export const touchScreen = { viewport: { width: 1024, height: 768 }, hasTouch: true };
export const measures = Array.from({ length: 10 }, (_, k) => `meting_${k + 1}`);
export const parts = ['deel_1', 'deel_2', 'deel_3'];

// The scenarios' own reference file; the platform's mastery score decides the status.
export const measuringFixture = (name) => ({ 'meetschr.ves': readFileSync(join(desktopScenarios, name, 'meetschr.ves')) });

// The package's entries and the folder they are unpacked in, with a browser for the file.
export function scormPlatform() {
  const platform = { shared: sharedBrowser(), entries: undefined, unpacked: undefined };
  before(() => {
    platform.entries = readZip(readFileSync(packageZip));
    platform.unpacked = mkdtempSync(join(tmpdir(), 'scorm12-'));
    for (const { name, data } of platform.entries) writeFileSync(join(platform.unpacked, name), data);
  });
  return platform;
}

// The page of the frame, driven as a page: its own evaluations, the parent's input devices.
function frameDriver(page, frame) {
  return {
    evaluate: (...args) => frame.evaluate(...args),
    waitForFunction: (...args) => frame.waitForFunction(...args),
    locator: (selector) => frame.locator(selector),
    keyboard: page.keyboard,
    mouse: page.mouse,
    touchscreen: page.touchscreen,
  };
}

// The parent page with the lesson's SCO in its frame, started; files replace the package's.
// With launch, the lesson is named only in the launch data, as a platform that drops the
// address's query would have it.
export async function openLesson(platform, lesson, { api = '', mastery = '', launch = false, files = {}, pageOptions } = {}) {
  const server = await serveFolder(platform.unpacked, { ...platformFiles, ...files });
  const page = await platform.shared.browser.newPage(pageOptions);
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  const sco = launch ? { sco: 'index.html', launch: `les=${lesson}` } : { sco: `index.html?les=${lesson}` };
  const query = new URLSearchParams({ ...sco, api, mastery });
  await page.goto(`${server.url}platform.html?${query}`);
  const frame = await (await page.waitForSelector('#sco')).contentFrame();
  await frame.waitForFunction(() => typeof webPage === 'object' && webPage.frames > 0, null, { timeout: lessonTimeout });
  await frame.evaluate(() => window.focus());
  return { page, frame, driver: frameDriver(page, frame), close: () => page.close().then(() => server.close()) };
}

const ended = () => 'exitStatus' in document.documentElement.dataset;

async function settle(frame) {
  await frame.waitForFunction(programWaits, null, { polling: 20, timeout: lessonTimeout });
}

// Plays a desktop scenario's keys, presses and wheel turns until the lesson has ended.
export async function playUntilEnded(lessonPage, path, touch) {
  const { frame, driver } = lessonPage;
  for (const command of readScenario(path).commands) {
    if (await frame.evaluate(ended)) return;
    if (!command.runsOn) continue;
    for (const key of command.keys ?? []) await pressKeyText(driver, key);
    if (command.command === 'click' || command.command === 'wheel')
      await pointAt(driver, command, await frame.evaluate(() => webPage.picture), touch);
    if (command.command === 'wait') await frame.waitForTimeout(command.ms);
    await settle(frame);
  }
  assert.equal(await frame.evaluate(ended), true, `${path} did not end the lesson`);
}

export const platformCalls = (page) => page.evaluate(() => window.calls);
const committed = (page) => page.evaluate(() => window.calls.some((call) => call.name === 'LMSCommit'));

// Lesson 2 asks from the clock, which the page cannot share with the replay driver: it is
// answered blindly, page after page, until the results page has been reported.
export async function answerUntilReported(lessonPage, touch) {
  const { page, frame, driver } = lessonPage;
  const keys = [' ', '\r'];
  const rows = [19, 20, 22, 23, 24];
  for (let k = 0; !(await committed(page)); ++k) {
    assert.ok(k < 2000, 'lesson 2 never reached its results page');
    if (touch) await pointAt(driver, { command: 'click', x: 300, y: (rows[k % rows.length] - 1) * 8 + 4 }, await frame.evaluate(() => webPage.picture), true);
    else await pressKeyText(driver, keys[k % keys.length]);
    await settle(frame);
  }
}

// Once the page has finished with the API: what it set, checked against the model.
export async function assertReported(page, { score, status, interactions }) {
  await page.waitForFunction(() => window.calls.some((call) => call.name === 'LMSFinish'));
  const calls = await platformCalls(page);
  assert.deepEqual(dataModelProblems(calls), []);
  const values = lastValues(calls);
  if (score !== undefined) assert.equal(values['cmi.core.score.raw'], score);
  assert.equal(values['cmi.core.score.min'], '0');
  assert.equal(values['cmi.core.score.max'], '100');
  assert.equal(values['cmi.core.lesson_status'], status ?? (Number(values['cmi.core.score.raw']) >= 55 ? 'passed' : 'failed'));
  assert.deepEqual(
    Object.keys(values).filter((element) => element.endsWith('.id')).map((element) => values[element]),
    interactions,
  );
  // The attempt counts as begun from the start, not as completed when closed early.
  assert.deepEqual(calls.find((call) => call.args[0] === 'cmi.core.lesson_status' && call.name === 'LMSSetValue').args, ['cmi.core.lesson_status', 'incomplete']);
  const gets = calls.filter((call) => call.name === 'LMSGetValue').map((call) => call.args[0]);
  assert.ok(gets.includes('cmi.core.student_name'), 'the pupil\'s name is read');
  return values;
}

// The page's settings of a school: the package's own code line and a mastery score.
export const packageCodeLine = (platform) => /SCHROEFMAAT_CODE_SHA256: "[^"]+"/.exec(readFileSync(join(platform.unpacked, 'schroefmaat-config.js'), 'utf8'))[0];
export const schoolConfig = (codeLine, mastery = '70') => `schroefmaatSettings = {\n  ${codeLine},\n  SCHROEFMAAT_BEHEERSINGSSCORE: ${mastery},\n};\n`;
