// The learning platform's package: its zip as a platform reads it, the data model check
// itself, and the school's package made from it. Each lesson's SCO is played through in the
// scorm_lesson*.test.mjs files, which run beside this one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { dataModelProblems } from './support/scorm12_data_model.mjs';
import { lessonTimeout, packageCodeLine, packageZip, schoolConfig, scormPlatform } from './support/scorm_platform.mjs';
import { serveFolder } from './support/static_server.mjs';
import { readZip } from './support/zip_reader.mjs';

const platform = scormPlatform();

test('the zip holds the manifest at its root, well-formed, and exactly the files it lists', () => {
  const names = platform.entries.map((entry) => entry.name).sort();
  assert.ok(names.includes('imsmanifest.xml'));
  assert.ok(names.every((name) => !name.includes('/')), `nothing in folders: ${names}`);
  execFileSync('xmllint', ['--noout', join(platform.unpacked, 'imsmanifest.xml')]);
  const manifest = readFileSync(join(platform.unpacked, 'imsmanifest.xml'), 'utf8');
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
  const config = readFileSync(join(platform.unpacked, 'schroefmaat-config.js'), 'utf8');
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

// The school's package: the built one with the school's reference file and settings inside,
// made by the served page's teacher panel or by the administrator's script alike.
const schoolReference = '24.85\n9.85\n12.5\n1\n2\n3\n4\n5\n6\n7\n';

// The panel opens with the code the settings give.
async function packageFromPanel(config, code) {
  const server = await serveFolder(pageFolder, { 'meetschr.ves': schoolReference, 'schroefmaat-config.js': config });
  const page = await platform.shared.browser.newPage({ acceptDownloads: true });
  try {
    await page.goto(server.url + 'index.html');
    // The code is checked by the program's own check, there once the program runs.
    await page.waitForFunction(() => typeof webPage === 'object' && webPage.frames > 0);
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
    const config = schoolConfig(packageCodeLine(platform));
    const made = await make(config, 'KRAAL');
    assert.ok(made.zip, made.note);
    const school = readZip(made.zip);
    assert.deepEqual(school.map((entry) => entry.name), platform.entries.map((entry) => entry.name));
    const file = (list, name) => list.find((entry) => entry.name === name).data;
    assert.equal(file(school, 'meetschr.ves').toString(), schoolReference);
    assert.equal(file(school, 'schroefmaat-config.js').toString(), config);
    assert.ok(file(school, 'index.html').equals(file(platform.entries, 'index.html')));
    const manifest = file(school, 'imsmanifest.xml').toString();
    assert.equal(manifest.match(/<adlcp:masteryscore>70<\/adlcp:masteryscore>/g).length, 3);
    assert.equal(manifest.replaceAll('>70<', '>55<'), file(platform.entries, 'imsmanifest.xml').toString());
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
    const made = packageFromScript(schoolConfig(packageCodeLine(platform), value));
    if (taken === null) {
      assert.equal(made.zip, undefined, value);
      assert.match(made.note, /SCHROEFMAAT_BEHEERSINGSSCORE moet een getal van 0 tot en met 100, met hoogstens twee cijfers achter een punt/, value);
    } else {
      const manifest = readZip(made.zip).find((entry) => entry.name === 'imsmanifest.xml').data.toString();
      assert.equal(manifest.match(new RegExp(`<adlcp:masteryscore>${taken.replace('.', '\\.')}</adlcp:masteryscore>`, 'g')).length, 3, value);
    }
  }
});
