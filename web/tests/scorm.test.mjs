// The learning platform's packages: their zips as a platform reads them, and each lesson's
// SCO done to its end by keys and by taps in the frame of a parent page that offers the SCORM
// 1.2 API (scorm-again, a test dependency only). Every call the page makes is checked
// against the data model itself, and an API that throws, refuses or is slow must leave the
// lesson running with its results kept in the browser. The school's packages come from the
// page's panel and from the desktop program alike.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pageFolder, replayDriver, webBuild } from './support/paths.mjs';
import { dataModelProblems } from './support/scorm_data_model.mjs';
import {
  answerUntilReported, assertReported, desktopScenarios, keptLine, lessonTimeout, measures, measuringFixture, openLesson, parts,
  platformCalls, playUntilEnded, touchScreen, unpackPackage,
} from './support/scorm_platform.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';
import { readZip } from './support/zip_reader.mjs';

const shared = sharedBrowser();
const kinds = [
  ['schroefmaat-scorm12.zip', '1.2', [1, 2, 3]], ['schroefmaat-scorm12-les1.zip', '1.2', [1]],
  ['schroefmaat-scorm12-les2.zip', '1.2', [2]], ['schroefmaat-scorm12-les3.zip', '1.2', [3]],
  ['schroefmaat-scorm2004.zip', '2004', [1, 2, 3]], ['schroefmaat-scorm2004-les1.zip', '2004', [1]],
  ['schroefmaat-scorm2004-les2.zip', '2004', [2]], ['schroefmaat-scorm2004-les3.zip', '2004', [3]],
];
const lessonTitles = { 1: 'Les 1 Benamingen', 2: 'Les 2 Aflezen', 3: 'Les 3 Meetles' };
const base = unpackPackage('schroefmaat-scorm12.zip');

test('each package holds its manifest at its root, well-formed, and exactly the files it lists', () => {
  for (const [name, version, lessons] of kinds) {
    const zip = join(webBuild, name);
    // The tools everyone has accept the zip.
    execFileSync('unzip', ['-tq', zip]);
    execFileSync('python3', ['-c', 'import sys, zipfile; sys.exit(zipfile.ZipFile(sys.argv[1]).testzip())', zip]);
    const { entries, folder } = unpackPackage(name);
    const names = entries.map((entry) => entry.name).sort();
    assert.ok(names.includes('imsmanifest.xml'), name);
    assert.ok(names.every((file) => !file.includes('/')), `nothing in folders: ${names}`);
    execFileSync('xmllint', ['--noout', join(folder, 'imsmanifest.xml')]);
    const manifest = readFileSync(join(folder, 'imsmanifest.xml'), 'utf8');
    const listed = [...new Set([...manifest.matchAll(/<file href="([^"]+)"/g)].map((found) => found[1]))].sort();
    assert.deepEqual(listed, names.filter((file) => file !== 'imsmanifest.xml'), name);
    const items = [...manifest.matchAll(/<item identifier="[^"]+" identifierref="([^"]+)">\s*<title>([^<]+)<\/title>/g)];
    assert.deepEqual(items.map((item) => item[2]), lessons.map((lesson) => lessonTitles[lesson]), name);
    const v12 = version === '1.2';
    assert.match(manifest, v12 ? /<schemaversion>1\.2<\/schemaversion>/ : /<schemaversion>2004 4th Edition<\/schemaversion>/);
    assert.match(manifest, v12 ? /xmlns:adlcp="http:\/\/www\.adlnet\.org\/xsd\/adlcp_rootv1p2"/ : /xmlns:adlcp="http:\/\/www\.adlnet\.org\/xsd\/adlcp_v1p3"[\s\S]*xmlns:imsss="http:\/\/www\.imsglobal\.org\/xsd\/imsss"/);
    assert.deepEqual([...manifest.matchAll(v12 ? /<adlcp:datafromlms>([^<]*)</g : /<adlcp:dataFromLMS>([^<]*)</g)].map((found) => found[1]), lessons.map((lesson) => `les=${lesson}`));
    assert.deepEqual([...manifest.matchAll(v12 ? /<adlcp:masteryscore>([^<]*)</g : /<imsss:minNormalizedMeasure>([^<]*)</g)].map((found) => found[1]), lessons.map(() => (v12 ? '55' : '0.55')));
    for (const [k, [, resource]] of items.entries())
      assert.match(manifest, new RegExp(`identifier="${resource}" type="webcontent" adlcp:scorm[tT]ype="sco" href="index\\.html\\?les=${lessons[k]}"`));
    // Sequencing is the platform's: no rules of the package's own.
    assert.doesNotMatch(manifest, /sequencingRules|controlMode|sequencingCollection/);
    // The Dutch texts of the AppStream entry.
    assert.match(manifest, /<(langstring xml:lang|string language)="nl">Lessen over de schroefmaat: de onderdelen, aflezen en meten\. Drie lessen/);
    const config = readFileSync(join(folder, 'schroefmaat-config.js'), 'utf8');
    assert.match(config, /SCHROEFMAAT_CODE_SHA256: "pbkdf2-sha256:\d+:[0-9a-f]{32}:[0-9a-f]{64}"/);
    assert.doesNotMatch(config, /SCHROEFMAAT_CODE:|KRAAL/);
    assert.ok(readFileSync(join(folder, 'index.html')).equals(base.entries.find((entry) => entry.name === 'index.html').data), 'one page in all');
  }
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
  // Interactions go on from those the platform holds.
  const counted = [{ name: 'LMSGetValue', args: ['cmi.interactions._count'], result: '3' }, set('cmi.interactions.3.id', 'meting_1')];
  assert.deepEqual(dataModelProblems(session(...counted)), []);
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
    session(counted[0], set('cmi.interactions.0.id', 'meting_1')),
    session().slice(1),
    session().filter((call) => call.name !== 'LMSCommit'),
    [...session(), { name: 'LMSFinish', args: [''], result: 'false' }],
    [...session(), set('cmi.core.score.raw', '50')],
  ];
  for (const calls of faults) assert.notDeepEqual(dataModelProblems(calls), [], JSON.stringify(calls));
});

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
    assert.match(await lesson.frame.evaluate(() => resultSheet.sheet), /Jansen, Piet \(4711\)/);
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

// A tab closed on the results page, before the teacher's code: reported and finished.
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

// Whatever the API does, lesson 3 runs to its end and its line is kept in the browser.
for (const [api, what] of [['throws', 'throws'], ['refuses', 'refuses'], ['slow', 'is slow']]) {
  test(`an API that ${what} leaves the lesson running`, { timeout: lessonTimeout }, async () => {
    const lesson = await openLesson(shared.browser, 3, { api, files: measuringFixture('measuring_lesson') });
    try {
      await playUntilEnded(lesson, 'measuring_lesson.replay', false);
      assert.equal(await lesson.frame.evaluate(() => document.documentElement.dataset.exitStatus), '0');
      assert.match(await lesson.frame.evaluate(() => resultsStore.text()), /\r\n[^\r\n]*;3;/);
      const calls = await platformCalls(lesson.page);
      assert.equal(calls[0].name, 'LMSInitialize');
      assert.ok(calls.filter((call) => call.name === 'LMSFinish').length <= 1);
      assert.deepEqual(lesson.page.problems, []);
    } finally {
      await lesson.close();
    }
  });
}

// The school's packages: the built page with the school's reference file and settings
// inside, made by the served page's teacher panel and by schroefmaat --schoolpakket alike,
// by the same code, so byte for byte the same.
const schoolReference = '24.85\n9.85\n12.5\n1\n2\n3\n4\n5\n6\n7\n';
const packageCodeLine = () => /SCHROEFMAAT_CODE_SHA256: "[^"]+"/.exec(readFileSync(join(base.folder, 'schroefmaat-config.js'), 'utf8'))[0];
const schoolConfig = (codeLine, mastery = '70') => `schroefmaatSettings = {\n  ${codeLine},\n  SCHROEFMAAT_BEHEERSINGSSCORE: ${mastery},\n};\n`;

// The panel opens with the code the settings give; each kind downloaded in turn.
async function packagesFromPanel(config, code) {
  const server = await serveFolder(pageFolder, { 'meetschr.ves': schoolReference, 'schroefmaat-config.js': config });
  const page = await shared.browser.newPage({ acceptDownloads: true });
  try {
    await page.goto(server.url + 'index.html');
    // The code is checked by the program's own check, there once the program runs.
    await page.waitForFunction(() => typeof webPage === 'object' && webPage.frames > 0);
    await page.click('#teacher-button');
    await page.fill('#teacher-code', code);
    await page.press('#teacher-code', 'Enter');
    await page.waitForSelector('#school-package-download', { state: 'visible' });
    const made = {};
    for (const [k, [name]] of kinds.entries()) {
      await page.selectOption('#school-package-kind', String(k));
      const [download] = await Promise.all([page.waitForEvent('download', { timeout: 5000 }).catch(() => null), page.click('#school-package-download')]);
      if (!download) return { note: await page.locator('#school-package-note').textContent() };
      assert.equal(download.suggestedFilename(), name);
      made[name] = readFileSync(await download.path());
    }
    return { made };
  } finally {
    await page.close();
    await server.close();
  }
}

function packagesFromProgram(config) {
  const work = mkdtempSync(join(tmpdir(), 'school-package-'));
  writeFileSync(join(work, 'meetschr.ves'), schoolReference);
  writeFileSync(join(work, 'schroefmaat-config.js'), config);
  try {
    execFileSync(join(dirname(replayDriver), 'schroefmaat'), ['--schoolpakket', join(webBuild, 'schroefmaat-scorm12.zip'), 'meetschr.ves', 'schroefmaat-config.js'], { cwd: work, stdio: 'pipe' });
    return { made: Object.fromEntries(kinds.map(([name]) => [name, readFileSync(join(work, name))])) };
  } catch (error) {
    return { note: String(error.stderr) };
  }
}

test('the school\'s packages from the teacher panel and from the program are the same', { timeout: lessonTimeout }, async () => {
  const config = schoolConfig(packageCodeLine());
  const fromPanel = await packagesFromPanel(config, 'KRAAL');
  assert.ok(fromPanel.made, fromPanel.note);
  const fromProgram = packagesFromProgram(config);
  assert.ok(fromProgram.made, fromProgram.note);
  for (const [name, version] of kinds) {
    assert.ok(fromPanel.made[name].equals(fromProgram.made[name]), name);
    const school = readZip(fromPanel.made[name]);
    const built = readZip(readFileSync(join(webBuild, name)));
    assert.deepEqual(school.map((entry) => entry.name), built.map((entry) => entry.name));
    const file = (list, entry) => list.find((found) => found.name === entry).data;
    assert.equal(file(school, 'meetschr.ves').toString(), schoolReference);
    assert.equal(file(school, 'schroefmaat-config.js').toString(), config);
    assert.ok(file(school, 'index.html').equals(file(built, 'index.html')));
    const manifest = file(school, 'imsmanifest.xml').toString();
    const [mark, builtMark] = version === '1.2' ? ['>70<', '>55<'] : ['>0.7<', '>0.55<'];
    assert.ok(manifest.includes(mark), name);
    assert.equal(manifest.replaceAll(mark, builtMark), file(built, 'imsmanifest.xml').toString());
  }
  // A code in the clear never goes into a package.
  for (const line of ['SCHROEFMAAT_CODE: "MOTOR"', '"SCHROEFMAAT_CODE": "MOTOR"']) {
    for (const refused of [await packagesFromPanel(schoolConfig(line), 'MOTOR'), packagesFromProgram(schoolConfig(line))]) {
      assert.equal(refused.made, undefined, line);
      assert.match(refused.note, /SCHROEFMAAT_CODE_SHA256/);
      assert.doesNotMatch(refused.note, /MOTOR/);
    }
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

