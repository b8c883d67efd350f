// The learning platform's packages: their zips as a platform reads them, the data model check
// itself, and the school's packages, from the page's panel and from the desktop program
// alike. Each lesson's SCO is played through in the scorm_lesson*.test.mjs files (SCORM 1.2)
// and scorm2004.test.mjs, which run beside this one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pageFolder, replayDriver, webBuild } from './support/paths.mjs';
import { dataModelProblems } from './support/scorm_data_model.mjs';
import { lessonTimeout, packageCodeLine, schoolConfig, unpackPackage } from './support/scorm_platform.mjs';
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

// The school's packages: the built page with the school's reference file and settings
// inside, made by the served page's teacher panel and by schroefmaat --schoolpakket alike,
// by the same code, so byte for byte the same.
const schoolReference = '24.85\n9.85\n12.5\n1\n2\n3\n4\n5\n6\n7\n';

// The panel opens with the code the settings give; each kind downloaded in turn.
async function packagesFromPanel(config, code) {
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
