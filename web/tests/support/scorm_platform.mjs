// A lesson's SCO in the frame of a stand-in platform page (scorm_parent.html, on scorm-again's
// API of either version), driven by a desktop scenario's keys and taps, and what it reported
// checked against the data model of its version. Shared by the package's test files, which
// the test runner spreads over the cores.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pressKeyText } from './browser.mjs';
import { projectRoot, webBuild } from './paths.mjs';
import { pointAt, programWaits, readScenario } from './scenario.mjs';
import { dataModelProblems, lastValues } from './scorm_data_model.mjs';
import { serveFolder } from './static_server.mjs';
import { readZip } from './zip_reader.mjs';

export const desktopScenarios = join(projectRoot, 'tests', 'scenarios');
export const lessonTimeout = 180000;
export const touchScreen = { viewport: { width: 1024, height: 768 }, hasTouch: true };
export const measures = Array.from({ length: 10 }, (_, k) => `meting_${k + 1}`);
export const parts = ['deel_1', 'deel_2', 'deel_3'];

const platformFiles = {
  'platform.html': readFileSync(new URL('./scorm_parent.html', import.meta.url)),
  'scorm12.js': readFileSync(new URL('../../node_modules/scorm-again/dist/scorm12.js', import.meta.url)),
  'scorm2004.js': readFileSync(new URL('../../node_modules/scorm-again/dist/scorm2004.js', import.meta.url)),
};

// Each version's names of what the checks look at.
export const versions = {
  '1.2': {
    packageName: 'schroefmaat-scorm12.zip', commit: 'LMSCommit', finish: 'LMSFinish', setValue: 'LMSSetValue', getValue: 'LMSGetValue',
    score: 'cmi.core.score', status: 'cmi.core.lesson_status', begun: 'cmi.core.lesson_status', name: 'cmi.core.student_name', wrong: 'wrong',
  },
  '2004': {
    packageName: 'schroefmaat-scorm2004.zip', commit: 'Commit', finish: 'Terminate', setValue: 'SetValue', getValue: 'GetValue',
    score: 'cmi.score', status: 'cmi.success_status', begun: 'cmi.completion_status', name: 'cmi.learner_name', wrong: 'incorrect',
  },
};

// A built package, its entries and the folder they were unpacked into.
export function unpackPackage(name) {
  const entries = readZip(readFileSync(join(webBuild, name)));
  const folder = mkdtempSync(join(tmpdir(), 'scorm-'));
  for (const { name: file, data } of entries) writeFileSync(join(folder, file), data);
  return { entries, folder };
}
const unpacked = {};

// The page's settings of a school: the built package's own code line and a mastery score.
export const packageCodeLine = () => /SCHROEFMAAT_CODE_SHA256: "[^"]+"/.exec(readFileSync(join(unpackPackage(versions['1.2'].packageName).folder, 'schroefmaat-config.js'), 'utf8'))[0];
export const schoolConfig = (codeLine, mastery = '70') => `schroefmaatSettings = {\n  ${codeLine},\n  SCHROEFMAAT_BEHEERSINGSSCORE: ${mastery},\n};\n`;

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
// address's query would have it. record is what the platform holds already (its JSON);
// store, async or sync, has the platform send each commit to the server's /commit.
export async function openLesson(browser, lesson, { version = '1.2', api = '', mastery = '', launch = false, record, store = '', files = {}, pageOptions } = {}) {
  unpacked[version] ??= unpackPackage(versions[version].packageName).folder;
  const server = await serveFolder(unpacked[version], { ...platformFiles, ...files });
  const page = await browser.newPage(pageOptions);
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  const sco = launch ? { sco: 'index.html', launch: `les=${lesson}` } : { sco: `index.html?les=${lesson}` };
  const query = new URLSearchParams({ ...sco, api, mastery, version, ...(record ? { record: JSON.stringify(record) } : {}), ...(store ? { store } : {}) });
  await page.goto(`${server.url}platform.html?${query}`);
  const frame = await (await page.waitForSelector('#sco')).contentFrame();
  await frame.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0, null, { timeout: lessonTimeout });
  await frame.evaluate(() => window.focus());
  return { page, frame, server, version, driver: frameDriver(page, frame), close: () => page.close().then(() => server.close()) };
}

export const ended = () => 'exitStatus' in document.documentElement.dataset;

export async function settle(frame) {
  await frame.waitForFunction(programWaits, null, { polling: 20, timeout: lessonTimeout });
}

// Plays a desktop scenario's keys, presses and wheel turns until the lesson has ended.
export async function playUntilEnded(lessonPage, name, touch) {
  const { frame, driver } = lessonPage;
  const path = join(desktopScenarios, name);
  for (const command of readScenario(path).commands) {
    if (await frame.evaluate(ended)) return;
    if (!command.runsOn) continue;
    for (const key of command.keys ?? []) await pressKeyText(driver, key);
    if (command.command === 'click' || command.command === 'wheel')
      await pointAt(driver, command, await frame.evaluate(() => schroefmaat.webPage.picture), touch);
    if (command.command === 'wait') await frame.waitForTimeout(command.ms);
    await settle(frame);
  }
  assert.equal(await frame.evaluate(ended), true, `${name} did not end the lesson`);
}

export const platformCalls = (page) => page.evaluate(() => window.calls);

// Lesson 2 asks from the clock, which the page cannot share with the replay driver: it is
// answered blindly, page after page, until the results page has been reported.
export async function answerUntilReported(lessonPage, touch) {
  const { page, frame, driver, version } = lessonPage;
  const { setValue, score } = versions[version];
  const reported = () => platformCalls(page).then((calls) => calls.some((call) => call.name === setValue && call.args[0] === score + '.raw'));
  const keys = [' ', '\r'];
  const rows = [19, 20, 22, 23, 24];
  for (let k = 0; !(await reported()); ++k) {
    assert.ok(k < 2000, 'lesson 2 never reached its results page');
    if (touch) await pointAt(driver, { command: 'click', x: 300, y: (rows[k % rows.length] - 1) * 8 + 4 }, await frame.evaluate(() => schroefmaat.webPage.picture), true);
    else await pressKeyText(driver, keys[k % keys.length]);
    await settle(frame);
  }
}

// Once the page has finished with the API: what it set, checked against the model; the
// attempt on record as begun from its start.
export async function assertReported(lessonPage, { score, status, interactions }) {
  const { page, version } = lessonPage;
  const names = versions[version];
  await page.waitForFunction((finish) => window.calls.some((call) => call.name === finish), names.finish);
  const calls = await platformCalls(page);
  assert.deepEqual(dataModelProblems(calls, version), []);
  const values = lastValues(calls);
  if (score !== undefined) assert.equal(values[names.score + '.raw'], score);
  assert.equal(values[names.score + '.min'], '0');
  assert.equal(values[names.score + '.max'], '100');
  assert.equal(values[names.status], status ?? (Number(values[names.score + '.raw']) >= 55 ? 'passed' : 'failed'));
  if (version === '2004') {
    assert.equal(values['cmi.completion_status'], 'completed');
    assert.equal(Number(values['cmi.score.scaled']), Number(values['cmi.score.raw']) / 100);
  }
  assert.deepEqual(
    Object.keys(values).filter((element) => element.endsWith('.id')).map((element) => values[element]),
    interactions,
  );
  // Begun from the start, and committed at once, not taken for completed when closed early.
  const begun = calls.findIndex((call) => call.name === names.setValue && call.args[0] === names.begun);
  assert.deepEqual(calls[begun].args, [names.begun, 'incomplete']);
  assert.equal(calls[begun + 1].name, names.commit);
  const gets = calls.filter((call) => call.name === names.getValue).map((call) => call.args[0]);
  assert.ok(gets.includes(names.name), 'the pupil\'s name is read');
  return values;
}

// The scenarios' own reference file.
export const measuringFixture = (name) => ({ 'meetschr.ves': readFileSync(join(desktopScenarios, name, 'meetschr.ves')) });

// The results line the page kept in the browser, by column.
export async function keptLine(frame) {
  const [header, line] = (await frame.evaluate(() => schroefmaat.resultsStore.text())).replace(/^\uFEFF/, '').split('\r\n');
  const fields = line.split(';');
  return Object.fromEntries(header.split(';').map((name, k) => [name, fields[k]]));
}
