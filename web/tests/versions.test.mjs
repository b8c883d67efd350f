// A new version copied over the old one on a plain static server arrives whole at the next
// load, and so do the school's own files, whatever the files' dates: python's http.server
// sends none of the headers that would keep the browser from answering from its cache.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowserSession } from './support/browser.mjs';
import { projectRoot } from './support/paths.mjs';
import { writePageVersion } from './support/page_versions.mjs';
import { servePython } from './support/python_server.mjs';

const tenSizes = readFileSync(join(projectRoot, 'web', 'tests', 'scenarios', 'measuring_first_page', 'meetschr.ves'));
const day = 24 * 60 * 60;

// Every file below folder dated this many days back.
function dateBack(folder, days) {
  const when = Date.now() / 1000 - days * day;
  for (const entry of readdirSync(folder, { recursive: true })) utimesSync(join(folder, entry), when, when);
  utimesSync(folder, when, when);
}

// A version with the school's files: its code and its reference file.
function stageVersion(mark, code, reference) {
  const folder = mkdtempSync(join(tmpdir(), `version-${mark}-`));
  const programFiles = writePageVersion(folder, mark);
  writeFileSync(join(folder, 'schroefmaat-config.js'), `schroefmaatSettings = { SCHROEFMAAT_CODE: "${code}" };\n`);
  writeFileSync(join(folder, 'meetschr.ves'), reference);
  return { folder, programFiles };
}

// Which version runs: of the page, of every program file it loaded, and the code in force.
async function runningVersion(page) {
  await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0 && schroefmaat.teacherPanel.reference !== null);
  return page.evaluate(() => ({
    page: document.querySelector('meta[name=test-version]').content,
    script: self.pageVersionMark,
    programFiles: [...new Set(performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname.split('/').pop())
      .filter((name) => /^index\.[0-9a-f]{16}\.(js|wasm)$/.test(name)))].sort(),
    reference: schroefmaat.teacherPanel.reference.where,
  }));
}

async function opensWith(page, code) {
  await page.click('#teacher-button');
  await page.fill('#teacher-code', code);
  await page.press('#teacher-code', 'Enter');
  const opened = await page.isVisible('#teacher-content');
  await page.click('#teacher-button');
  return opened;
}

for (const where of ['', 'lessen/schroefmaat/']) {
  test(`a new version copied over an old one runs whole at the next load and in a fresh session (at /${where})`, async (t) => {
    const root = mkdtempSync(join(tmpdir(), 'school-'));
    const profile = mkdtempSync(join(tmpdir(), 'profile-'));
    const a = stageVersion('A', 'MOTOR', tenSizes);
    const b = stageVersion('B', 'MEETS', Buffer.from('1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n'));
    t.after(() => {
      for (const folder of [root, profile, a.folder, b.folder]) rmSync(folder, { recursive: true, force: true });
    });
    const site = join(root, where);
    mkdirSync(site, { recursive: true });
    // Version A, its files two days old; visited until the browser and its worker keep it.
    cpSync(a.folder, site, { recursive: true });
    dateBack(site, 2);
    const server = await servePython(root);
    t.after(() => server.close());
    let session = await launchBrowserSession(profile);
    let page = session.pages()[0] ?? await session.newPage();
    await page.goto(server.url + where);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    assert.deepEqual(await runningVersion(page), { page: 'A', script: 'A', programFiles: a.programFiles.toSorted(), reference: 'meetschr.ves bij de pagina is geladen.' });

    // Version B copied over it, older still by its dates (copied keeping them), with a new
    // code and reference file. A's program files stay on the server, as a copy leaves them.
    cpSync(b.folder, site, { recursive: true, preserveTimestamps: true });
    dateBack(site, 3);
    const expected = { page: 'B', script: 'B', programFiles: b.programFiles.toSorted(), reference: 'meetschr.ves bij de pagina is geladen.' };
    await page.reload();
    assert.deepEqual(await runningVersion(page), expected, 'the next load');
    assert.equal(await opensWith(page, 'MEETS'), true, 'the new code');
    assert.equal(await opensWith(page, 'MOTOR'), false, 'the old code');
    assert.ok(await page.evaluate(() => schroefmaat.teacherPanel.reference.fault !== null), 'the new reference file');
    await session.close();

    session = await launchBrowserSession(profile);
    page = session.pages()[0] ?? await session.newPage();
    await page.goto(server.url + where);
    assert.deepEqual(await runningVersion(page), expected, 'a fresh session');
    assert.equal(await opensWith(page, 'MEETS'), true, 'the new code in a fresh session');
    // Offline, the kept version is B's, whole.
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration.active !== null && registration.installing === null && registration.waiting === null;
    });
    await server.close();
    await page.reload();
    assert.deepEqual(await runningVersion(page), expected, 'offline');
    await session.close();
    assert.ok(statSync(join(site, a.programFiles[0])).isFile());
  });
}
