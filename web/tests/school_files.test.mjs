// The school's files beside the page, as the server answers for them: only a 404 means that
// a file is not there. Any other failure stops the page on the settings file, and is named
// in the panel and in lesson 3 for the reference file; a service worker's copy stands in for
// a failing server, and the panel says so.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { exitStatus, openTeacherPanel } from './support/browser.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';

const shared = sharedBrowser();
const tenSizes = readFileSync(join(projectRoot, 'web', 'tests', 'scenarios', 'measuring_first_page', 'meetschr.ves'));
const ownCode = 'schroefmaatSettings = { SCHROEFMAAT_CODE: "MOTOR" };\n';

// The server's answers: a status, or none at all (the connection closed).
const answerWith = (status) => (request, response) => response.writeHead(status, { 'Content-Type': 'text/plain' }).end('nee');
const noAnswer = (request, response) => response.socket.destroy();
const failures = [
  { name: '403', answer: answerWith(403), said: 'de server antwoordde 403 (Forbidden)', reason: 'Permission denied' },
  { name: '500', answer: answerWith(500), said: 'de server antwoordde 500 (Internal Server Error)', reason: 'I/O error' },
  { name: 'no answer', answer: noAnswer, said: 'de server antwoordde niet', reason: 'I/O error' },
];

// Opens the page and waits until it either shows its first frame or has ended.
async function openedPage(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1024, height: 800 } });
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.exitStatus !== undefined
    || (typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0 && schroefmaat.teacherPanel.reference !== null));
  return page;
}

test('a settings file that the server does not give stops the page with a note naming it and the answer', async () => {
  for (const { name, answer, said } of failures) {
    const server = await serveFolder(pageFolder, { 'schroefmaat-config.js': answer });
    const page = await openedPage(shared.browser, server.url + 'index.html');
    try {
      assert.equal(await exitStatus(page), '2', name);
      assert.match(await page.textContent('#ended-text'), new RegExp(`^schroefmaat-config\\.js bij de pagina kon niet gelezen worden: ${said.replace(/[()]/g, '\\$&')}\\.`), name);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
      await server.close();
    }
  }
});

test('a settings file that is not there (404) leaves the published code in force, as before', async () => {
  const server = await serveFolder(pageFolder, { 'schroefmaat-config.js': answerWith(404) });
  const page = await openedPage(shared.browser, server.url + 'index.html');
  try {
    assert.equal(await exitStatus(page), null);
    await openTeacherPanel(page);
    assert.equal(await page.textContent('#settings-note'), 'Er staat geen schroefmaat-config.js bij de pagina.');
  } finally {
    await page.close();
    await server.close();
  }
});

test('a reference file that the server does not give is named with its reason in the panel and in lesson 3', async () => {
  for (const { name, answer, said, reason } of failures) {
    const server = await serveFolder(pageFolder, { 'meetschr.ves': answer });
    const page = await openedPage(shared.browser, server.url + 'index.html');
    try {
      await openTeacherPanel(page);
      assert.equal(await page.textContent('#reference-status'), `meetschr.ves bij de pagina kon niet gelezen worden: ${said}.`, name);
      assert.match(await page.textContent('#reference-fault'), new RegExp(`^Les 3 leest dit bestand niet: ${reason}`), name);
      await page.click('#teacher-button');
      await page.evaluate(() => {
        window.screenLines = [];
        addEventListener('schroefmaat-text', ({ detail }) => {
          window.screenLines = detail.lines.map((line) => line.text);
        });
      });
      await page.focus('#screen');
      await page.keyboard.press('3');
      await page.waitForFunction(() => screenLines.some((line) => line.includes('meetschr.ves')));
      assert.equal(await page.evaluate(() => screenLines.find((line) => line.includes('meetschr.ves'))), `${reason}: meetschr.ves`, name);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
      await server.close();
    }
  }
});

test("with a service worker, the kept copies stand in for a failing server's, and the panel says so", async () => {
  const answers = {};
  const server = await serveFolder(pageFolder, {
    'schroefmaat-config.js': (request, response) => (answers.config ?? ((q, r) => r.writeHead(200, { 'Content-Type': 'text/javascript' }).end(ownCode)))(request, response),
    'meetschr.ves': (request, response) => (answers.reference ?? ((q, r) => r.writeHead(200).end(tenSizes)))(request, response),
  });
  const page = await openedPage(shared.browser, server.url + 'index.html');
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      const school = (await caches.keys()).find((name) => name.endsWith(' school'));
      return school !== undefined && (await (await caches.open(school)).keys()).length === 2;
    });
    for (const { name, answer, said } of failures) {
      answers.config = answer;
      answers.reference = answer;
      await page.reload();
      await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0 && schroefmaat.teacherPanel.reference !== null);
      assert.equal(await exitStatus(page), null, name);
      await openTeacherPanel(page, 'MOTOR');
      const kept = (file) => `De server gaf ${file} niet (${said.replace(/ \(.*\)$/, '')}): de pagina gebruikt de kopie die deze browser bewaarde.`;
      assert.equal(await page.textContent('#settings-note'), kept('schroefmaat-config.js'), name);
      assert.equal(await page.textContent('#reference-status'), `meetschr.ves bij de pagina is geladen. ${kept('meetschr.ves')}`, name);
      assert.equal(await page.$$eval('#reference-sizes li', (items) => items.length), 10, name);
      await page.click('#teacher-button');
    }
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
    await server.close();
  }
});
