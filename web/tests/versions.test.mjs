// A new version copied over the old one on a plain static server arrives whole at the next
// load, and so do the school's own files, whatever the files' dates: python's http.server,
// nginx and apache2 as their packages set them up send none of the headers that would keep the
// browser from answering from its cache.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { exitStatus, launchBrowserSession } from './support/browser.mjs';
import { pageEngines } from './support/engines.mjs';
import { projectRoot } from './support/paths.mjs';
import { writePageVersion } from './support/page_versions.mjs';
import { plainServers } from './support/plain_servers.mjs';
import { servePython } from './support/python_server.mjs';
import { serveFolder } from './support/static_server.mjs';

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
    const kept = 'De server gaf meetschr.ves niet (de server antwoordde niet): de pagina gebruikt de kopie die deze browser bewaarde.';
    assert.deepEqual(await runningVersion(page), { ...expected, reference: `${expected.reference} ${kept}` }, 'offline');
    await session.close();
    assert.ok(statSync(join(site, a.programFiles[0])).isFile());
  });
}

// Under a school's host name over plain http: no service worker, only the browser's cache.
const schoolHost = 'schoolserver.test';

// How a pupil comes back to the page: given { session, page, url, restart() }, resolves to the
// page that shows it.
const comebacks = {
  'a reload': async ({ page }) => {
    await page.reload();
    return page;
  },
  'a navigation': async ({ page, url }) => {
    await page.goto('about:blank');
    await page.goto(url);
    return page;
  },
  'a new tab': async ({ session, url }) => {
    const tab = await session.newPage();
    await tab.goto(url);
    return tab;
  },
  'a browser restart': async (visit) => {
    const session = await visit.restart();
    const page = session.pages()[0] ?? await session.newPage();
    await page.goto(visit.url);
    return page;
  },
};

// How the new version comes on the server: copied anew (new dates), or with its own dates
// kept, here older than the old version's.
const copies = {
  'cp -r': (from, to) => cpSync(from, to, { recursive: true }),
  'rsync -a': (from, to) => {
    dateBack(from, 90);
    cpSync(from, to, { recursive: true, preserveTimestamps: true });
  },
};

// Each case has its own server, profile and browser: several run at once.
describe('a new version on a plain server', { concurrency: 6 }, () => {
  for (const engine of pageEngines) {
    for (const server of plainServers) {
      for (const [copyName, copy] of Object.entries(copies)) {
        for (const [comebackName, comeback] of Object.entries(comebacks)) {
          test(`in ${engine.name} on ${server.name} over plain http, a version copied over one two months old (${copyName}) runs whole after ${comebackName}`,
            { skip: engine.absent ?? server.absent ?? false }, async (t) => {
              const root = mkdtempSync(join(tmpdir(), 'school-'));
              const profile = mkdtempSync(join(tmpdir(), 'profile-'));
              const a = stageVersion('A', 'MOTOR', tenSizes);
              const b = stageVersion('B', 'MEETS', Buffer.from('1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n'));
              const site = join(root, 'lessen', 'schroefmaat');
              mkdirSync(site, { recursive: true });
              cpSync(a.folder, site, { recursive: true });
              dateBack(site, 60);
              const served = await server.serve(root);
              t.after(() => served.close());
              // Every load of a page in the window, once the new version is on the server.
              const loads = [];
              let counting = false;
              const launch = async () => {
                const session = await engine.launchSession(profile, schoolHost);
                session.on('request', (request) => {
                  if (counting && request.isNavigationRequest() && request.frame().parentFrame() === null) loads.push(request.url());
                });
                return session;
              };
              const visit = { url: served.url.replace('127.0.0.1', schoolHost) + 'lessen/schroefmaat/', session: await launch() };
              t.after(() => visit.session.close());
              t.after(() => {
                for (const folder of [root, profile, a.folder, b.folder]) rmSync(folder, { recursive: true, force: true });
              });
              visit.restart = async () => {
                await visit.session.close();
                visit.session = await launch();
                return visit.session;
              };
              // Visited twice: the browser keeps version A.
              visit.page = visit.session.pages()[0] ?? await visit.session.newPage();
              await visit.page.goto(visit.url);
              await visit.page.goto('about:blank');
              await visit.page.goto(visit.url);
              assert.equal((await runningVersion(visit.page)).page, 'A');

              copy(b.folder, site);
              counting = true;
              const page = await comeback(visit);
              assert.deepEqual(await runningVersion(page), { page: 'B', script: 'B', programFiles: b.programFiles.toSorted(), reference: 'meetschr.ves bij de pagina is geladen.' });
              assert.equal(await opensWith(page, 'MEETS'), true, 'the new code');
              assert.ok(loads.length <= 2, `loaded ${loads.length} times: ${loads.join(', ')}`);
              // The address is the page's own again, as the pupil bookmarks it.
              assert.equal(page.url(), visit.url);
            });
        }
      }
    }
  }
});

test('a page that the server keeps calling old loads anew once, and then stops with a note', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'version-'));
  const profile = mkdtempSync(join(tmpdir(), 'profile-'));
  const server = await serveFolder(folder, { 'page_version.txt': 'ffffffffffffffff\n' });
  const session = await pageEngines[0].launchSession(profile, schoolHost);
  try {
    writePageVersion(folder, 'A');
    const page = session.pages()[0] ?? await session.newPage();
    const loads = [];
    page.on('request', (request) => {
      if (request.isNavigationRequest()) loads.push(request.url());
    });
    await page.goto(server.url.replace('127.0.0.1', schoolHost) + 'index.html');
    await page.waitForFunction(() => document.documentElement.dataset.exitStatus !== undefined);
    assert.equal(await exitStatus(page), '1');
    assert.match(await page.textContent('#ended-text'), /niet de versie die op de server staat/);
    assert.equal(loads.length, 2);
    assert.match(loads[1], /\?versie=ffffffffffffffff$/);
    // Starting again loads the page anew, as the program itself never ran.
    const problems = [];
    page.on('pageerror', (error) => problems.push(String(error)));
    await Promise.all([page.waitForEvent('framenavigated'), page.click('#start-again')]);
    await page.waitForFunction(() => document.documentElement.dataset.exitStatus !== undefined);
    assert.deepEqual(problems, []);
  } finally {
    await session.close();
    await server.close();
    for (const scratch of [folder, profile]) rmSync(scratch, { recursive: true, force: true });
  }
});
