// The learning platform's package: its zip as a platform reads it, and each lesson's SCO
// done to its end by keys and by taps in the frame of a parent page that offers the SCORM
// 1.2 API (scorm-again, a test dependency only). Every call the page makes is checked
// against the data model itself, and an API that throws, refuses or is slow must leave the
// lesson running with its results kept in the browser.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pressKeyText } from './support/browser.mjs';
import { pageFolder, projectRoot, webBuild } from './support/paths.mjs';
import { pointAt, programWaits, readScenario } from './support/scenario.mjs';
import { dataModelProblems, lastValues } from './support/scorm12_data_model.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';
import { readZip } from './support/zip_reader.mjs';

const packageZip = join(webBuild, 'schroefmaat-scorm12.zip');
const desktopScenarios = join(projectRoot, 'tests', 'scenarios');
const platformFiles = {
  'platform.html': readFileSync(new URL('./support/scorm_parent.html', import.meta.url)),
  'scorm12.js': readFileSync(new URL('../node_modules/scorm-again/dist/scorm12.js', import.meta.url)),
};
const lessonTimeout = 180000;
const touchScreen = { viewport: { width: 1024, height: 768 }, hasTouch: true };

const shared = sharedBrowser();
let unpacked;
let entries;

before(() => {
  entries = readZip(readFileSync(packageZip));
  unpacked = mkdtempSync(join(tmpdir(), 'scorm12-'));
  for (const { name, data } of entries) writeFileSync(join(unpacked, name), data);
});

test('the zip holds the manifest at its root, well-formed, and exactly the files it lists', () => {
  const names = entries.map((entry) => entry.name).sort();
  assert.ok(names.includes('imsmanifest.xml'));
  assert.ok(names.every((name) => !name.includes('/')), `nothing in folders: ${names}`);
  execFileSync('xmllint', ['--noout', join(unpacked, 'imsmanifest.xml')]);
  const manifest = readFileSync(join(unpacked, 'imsmanifest.xml'), 'utf8');
  const listed = [...new Set([...manifest.matchAll(/<file href="([^"]+)"/g)].map((found) => found[1]))].sort();
  assert.deepEqual(listed, names.filter((name) => name !== 'imsmanifest.xml'));
  assert.match(manifest, /<schemaversion>1\.2<\/schemaversion>/);
  const items = [...manifest.matchAll(/<item identifier="[^"]+" identifierref="([^"]+)">\s*<title>([^<]+)<\/title>/g)];
  assert.deepEqual(items.map((item) => item[2]), ['Les 1 Benamingen', 'Les 2 Aflezen', 'Les 3 Meetles']);
  assert.deepEqual([...manifest.matchAll(/<adlcp:datafromlms>([^<]*)</g)].map((found) => found[1]), ['les=1', 'les=2', 'les=3']);
  for (const [k, [, resource]] of items.entries())
    assert.match(manifest, new RegExp(`identifier="${resource}" type="webcontent" adlcp:scormtype="sco" href="index\\.html\\?les=${k + 1}"`));
  // The Dutch texts of the AppStream entry.
  assert.match(manifest, /<langstring xml:lang="nl">Lessen over de schroefmaat: de onderdelen, aflezen en meten\. Drie lessen/);
  const config = readFileSync(join(unpacked, 'schroefmaat-config.js'), 'utf8');
  assert.match(config, /SCHROEFMAAT_CODE_SHA256: "pbkdf2-sha256:\d+:[0-9a-f]{32}:[0-9a-f]{64}"/);
  assert.doesNotMatch(config, /SCHROEFMAAT_CODE:|KRAAL/);
});

// The checker itself: a sound session passes, and each fault of a content object is found.
test('the data model check finds what a strict platform refuses', () => {
  const set = (element, value) => ({ name: 'LMSSetValue', args: [element, value], result: 'true' });
  const session = (...sets) => [
    { name: 'LMSInitialize', args: [''], result: 'true' },
    ...sets,
    { name: 'LMSCommit', args: [''], result: 'true' },
    { name: 'LMSFinish', args: [''], result: 'true' },
  ];
  const interaction = [set('cmi.interactions.0.id', 'meting_1'), set('cmi.interactions.0.type', 'numeric')];
  assert.deepEqual(dataModelProblems(session(set('cmi.core.score.raw', '85.71'), set('cmi.core.session_time', '0000:01:02.5'), ...interaction,
    set('cmi.interactions.0.student_response', '.5'), set('cmi.interactions.0.correct_responses.0.pattern', '0.5'), set('cmi.interactions.0.result', 'correct'))), []);
  const faults = [
    session(set('cmi.core.score.raw', '85.714')),
    session(set('cmi.core.score.raw', '101')),
    session(set('cmi.core.lesson_status', 'not attempted')),
    session(set('cmi.core.session_time', '0:00:05')),
    session(set('cmi.core.session_time', '00:61:00')),
    session(set('cmi.core.session_time', 'PT5S')),
    session(set('cmi.core.student_name', 'Piet')),
    session(set('cmi.interactions.0.id', 'meting 1')),
    session(set('cmi.interactions.1.id', 'meting_2')),
    session(set('cmi.interactions.0.type', 'numeric')),
    session(set('cmi.interactions.0.id', 'meting_1'), set('cmi.interactions.0.type', 'numerical')),
    session(...interaction, set('cmi.interactions.0.student_response', '')),
    session(...interaction, set('cmi.interactions.0.correct_responses.1.pattern', '24.85')),
    session(...interaction, set('cmi.interactions.0.result', 'incorrect')),
    session({ ...set('cmi.core.score.raw', '50'), result: 'false' }),
    session(set('cmi.core.score.raw', 50)),
    session().slice(1),
    session().filter((call) => call.name !== 'LMSCommit'),
    [...session(), { name: 'LMSFinish', args: [''], result: 'false' }],
    [...session(), set('cmi.core.score.raw', '50')],
  ];
  for (const calls of faults) assert.notDeepEqual(dataModelProblems(calls), [], JSON.stringify(calls));
});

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
async function openLesson(lesson, { api = '', mastery = '', launch = false, files = {}, pageOptions } = {}) {
  const server = await serveFolder(unpacked, { ...platformFiles, ...files });
  const page = await shared.browser.newPage(pageOptions);
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  const sco = launch ? { sco: 'index.html', launch: `les=${lesson}` } : { sco: `index.html?les=${lesson}` };
  const query = new URLSearchParams({ ...sco, api, mastery });
  await page.goto(`${server.url}platform.html?${query}`);
  const frame = await (await page.waitForSelector('#sco')).contentFrame();
  await frame.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0, null, { timeout: lessonTimeout });
  await frame.evaluate(() => window.focus());
  return { page, frame, driver: frameDriver(page, frame), close: () => page.close().then(() => server.close()) };
}

const ended = () => 'exitStatus' in document.documentElement.dataset;

async function settle(frame) {
  await frame.waitForFunction(programWaits, null, { polling: 20, timeout: lessonTimeout });
}

// Plays a desktop scenario's keys, presses and wheel turns until the lesson has ended.
async function playUntilEnded(lessonPage, path, touch) {
  const { frame, driver } = lessonPage;
  for (const command of readScenario(path).commands) {
    if (await frame.evaluate(ended)) return;
    if (!command.runsOn) continue;
    for (const key of command.keys ?? []) await pressKeyText(driver, key);
    if (command.command === 'click' || command.command === 'wheel')
      await pointAt(driver, command, await frame.evaluate(() => schroefmaat.webPage.picture), touch);
    if (command.command === 'wait') await frame.waitForTimeout(command.ms);
    await settle(frame);
  }
  assert.equal(await frame.evaluate(ended), true, `${path} did not end the lesson`);
}

const platformCalls = (page) => page.evaluate(() => window.calls);
const committed = (page) => page.evaluate(() => window.calls.some((call) => call.name === 'LMSCommit'));

// Lesson 2 asks from the clock, which the page cannot share with the replay driver: it is
// answered blindly, page after page, until the results page has been reported.
async function answerUntilReported(lessonPage, touch) {
  const { page, frame, driver } = lessonPage;
  const keys = [' ', '\r'];
  const rows = [19, 20, 22, 23, 24];
  for (let k = 0; !(await committed(page)); ++k) {
    assert.ok(k < 2000, 'lesson 2 never reached its results page');
    if (touch) await pointAt(driver, { command: 'click', x: 300, y: (rows[k % rows.length] - 1) * 8 + 4 }, await frame.evaluate(() => schroefmaat.webPage.picture), true);
    else await pressKeyText(driver, keys[k % keys.length]);
    await settle(frame);
  }
}

// Once the page has finished with the API: what it set, checked against the model.
async function assertReported(page, { score, status, interactions }) {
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

const measures = Array.from({ length: 10 }, (_, k) => `meting_${k + 1}`);
const parts = ['deel_1', 'deel_2', 'deel_3'];

test('lesson 1 by keys: seven right answers, 100 and passed, reported at its end page', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(1);
  try {
    await playUntilEnded(lesson, join(desktopScenarios, 'names_all_right.replay'), false);
    await assertReported(lesson.page, { score: '100', status: 'passed', interactions: [] });
    assert.equal(await lesson.frame.evaluate(() => document.documentElement.dataset.exitStatus), '0');
    assert.match(await lesson.frame.locator('#ended-text').textContent(), /Je score staat in de leeromgeving\.$/);
    assert.equal(await lesson.frame.locator('#start-again').isVisible(), false);
    assert.deepEqual(lesson.page.problems, []);
  } finally {
    await lesson.close();
  }
});

test('lesson 1 by taps on a touch screen, named by the launch data alone', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(1, { pageOptions: touchScreen, launch: true });
  try {
    await playUntilEnded(lesson, join(desktopScenarios, 'names_by_pointer.replay'), true);
    await assertReported(lesson.page, { interactions: [] });
  } finally {
    await lesson.close();
  }
});

// The scenarios' own reference file; the platform's mastery score decides the status.
const measuringFixture = (name) => ({ 'meetschr.ves': readFileSync(join(desktopScenarios, name, 'meetschr.ves')) });

test('lesson 3 by keys: one interaction per measure, as typed against the reference', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(3, { mastery: '80', files: measuringFixture('measuring_lesson') });
  try {
    await playUntilEnded(lesson, join(desktopScenarios, 'measuring_lesson.replay'), false);
    const values = await assertReported(lesson.page, { interactions: measures });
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
    const [keptHeader, keptLine] = (await lesson.frame.evaluate(() => schroefmaat.resultsStore.text())).replace(/^\uFEFF/, '').split('\r\n');
    assert.equal(keptLine.split(';')[keptHeader.split(';').indexOf('Leerling')], '"Jansen, Piet (4711)"');
    assert.match(await lesson.frame.evaluate(() => schroefmaat.resultSheet.sheet), /Jansen, Piet \(4711\)/);
  } finally {
    await lesson.close();
  }
});

test('lesson 3 by taps', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(3, { pageOptions: touchScreen, files: measuringFixture('measuring_by_pointer') });
  try {
    await playUntilEnded(lesson, join(desktopScenarios, 'measuring_by_pointer.replay'), true);
    await assertReported(lesson.page, { interactions: measures });
  } finally {
    await lesson.close();
  }
});

// A tab closed on the results page, before the teacher's code: reported and finished.
for (const touch of [false, true]) {
  test(`lesson 2 by ${touch ? 'taps' : 'keys'}, its frame closed on the results page`, { timeout: lessonTimeout }, async () => {
    const lesson = await openLesson(2, touch ? { pageOptions: touchScreen } : {});
    try {
      await answerUntilReported(lesson, touch);
      await lesson.page.evaluate(() => document.getElementById('sco').remove());
      await assertReported(lesson.page, { interactions: parts });
    } finally {
      await lesson.close();
    }
  });
}

// Whatever the API does, lesson 3 runs to its end and its line is kept in the browser.
for (const [api, what] of [['throws', 'throws'], ['refuses', 'refuses'], ['slow', 'is slow']]) {
  test(`an API that ${what} leaves the lesson running`, { timeout: lessonTimeout }, async () => {
    const lesson = await openLesson(3, { api, files: measuringFixture('measuring_lesson') });
    try {
      await playUntilEnded(lesson, join(desktopScenarios, 'measuring_lesson.replay'), false);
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

// The school's package: the built one with the school's reference file and settings inside,
// made by the served page's teacher panel or by the administrator's script alike.
const schoolReference = '24.85\n9.85\n12.5\n1\n2\n3\n4\n5\n6\n7\n';
const packageCodeLine = () => /SCHROEFMAAT_CODE_SHA256: "[^"]+"/.exec(readFileSync(join(unpacked, 'schroefmaat-config.js'), 'utf8'))[0];
const schoolConfig = (codeLine, mastery = '70') => `schroefmaatSettings = {\n  ${codeLine},\n  SCHROEFMAAT_BEHEERSINGSSCORE: ${mastery},\n};\n`;

// The panel opens with the code the settings give.
async function packageFromPanel(config, code) {
  const server = await serveFolder(pageFolder, { 'meetschr.ves': schoolReference, 'schroefmaat-config.js': config });
  const page = await shared.browser.newPage({ acceptDownloads: true });
  try {
    await page.goto(server.url + 'index.html');
    // The code is checked by the program's own check, there once the program runs.
    await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0);
    await page.click('#teacher-button');
    await page.fill('#teacher-code', code);
    await page.press('#teacher-code', 'Enter');
    await page.waitForSelector('#school-package-download', { state: 'visible' });
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 5000 }).catch(() => null), page.click('#school-package-download')]);
    if (!download) return { note: await page.locator('#school-package-note').textContent() };
    assert.equal(download.suggestedFilename(), 'schroefmaat-scorm12.zip');
    return { zip: readFileSync(await download.path()) };
  } finally {
    await page.close();
    await server.close();
  }
}

function packageFromScript(config) {
  const work = mkdtempSync(join(tmpdir(), 'school-package-'));
  writeFileSync(join(work, 'meetschr.ves'), schoolReference);
  writeFileSync(join(work, 'schroefmaat-config.js'), config);
  const script = join(projectRoot, 'tools', 'school_package.py');
  try {
    execFileSync('python3', [script, packageZip, join(work, 'meetschr.ves'), join(work, 'schroefmaat-config.js'), join(work, 'out.zip')], { stdio: 'pipe' });
    return { zip: readFileSync(join(work, 'out.zip')) };
  } catch (error) {
    return { note: String(error.stderr) };
  }
}

for (const [maker, make] of [['the teacher panel', packageFromPanel], ['the script', packageFromScript]]) {
  test(`the school's package from ${maker}`, { timeout: lessonTimeout }, async () => {
    const config = schoolConfig(packageCodeLine());
    const made = await make(config, 'KRAAL');
    assert.ok(made.zip, made.note);
    const school = readZip(made.zip);
    assert.deepEqual(school.map((entry) => entry.name), entries.map((entry) => entry.name));
    const file = (list, name) => list.find((entry) => entry.name === name).data;
    assert.equal(file(school, 'meetschr.ves').toString(), schoolReference);
    assert.equal(file(school, 'schroefmaat-config.js').toString(), config);
    assert.ok(file(school, 'index.html').equals(file(entries, 'index.html')));
    const manifest = file(school, 'imsmanifest.xml').toString();
    assert.equal(manifest.match(/<adlcp:masteryscore>70<\/adlcp:masteryscore>/g).length, 3);
    assert.equal(manifest.replaceAll('>70<', '>55<'), file(entries, 'imsmanifest.xml').toString());
    // A code in the clear never goes into a package.
    for (const line of ['SCHROEFMAAT_CODE: "MOTOR"', '"SCHROEFMAAT_CODE": "MOTOR"']) {
      const refused = await make(schoolConfig(line), 'MOTOR');
      assert.equal(refused.zip, undefined, line);
      assert.match(refused.note, /SCHROEFMAAT_CODE_SHA256/);
    }
  });
}

// The script cannot run the program's check; it keeps the same rule, and the manifest gets the
// value as written.
test('the script takes the mastery score by the program\'s rule', () => {
  const cases = [['72.5', '72.5'], ['"72.50"', '72.50'], ['0', '0'], ['100', '100'], ['55.555', null], ['"72,5"', null], ['101', null], ['-1', null], ['"abc"', null], ['""', null]];
  for (const [value, taken] of cases) {
    const made = packageFromScript(schoolConfig(packageCodeLine(), value));
    if (taken === null) {
      assert.equal(made.zip, undefined, value);
      assert.match(made.note, /SCHROEFMAAT_BEHEERSINGSSCORE moet een getal van 0 tot en met 100, met hoogstens twee cijfers achter een punt/, value);
    } else {
      const manifest = readZip(made.zip).find((entry) => entry.name === 'imsmanifest.xml').data.toString();
      assert.equal(manifest.match(new RegExp(`<adlcp:masteryscore>${taken.replace('.', '\\.')}</adlcp:masteryscore>`, 'g')).length, 3, value);
    }
  }
});

// One error of seven is 85.71: passed by the default, failed by the page's own 90.
test('without the platform\'s mastery score the one the program read in the page\'s settings decides', { timeout: lessonTimeout }, async () => {
  const lesson = await openLesson(1, { files: { 'schroefmaat-config.js': schoolConfig(packageCodeLine(), '90') } });
  try {
    await playUntilEnded(lesson, join(desktopScenarios, 'names_one_error.replay'), false);
    await assertReported(lesson.page, { score: '85.71', status: 'failed', interactions: [] });
  } finally {
    await lesson.close();
  }
});
