// Served, the page can be installed as an app and starts again without the network.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, openPage, openTeacherPanel } from './support/browser.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { playScenario, readScenario, replayScenario } from './support/scenario.mjs';
import { pageEngines } from './support/engines.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';

const scenarioFolder = join(projectRoot, 'web', 'tests', 'scenarios');

for (const engine of pageEngines) {
  describe(engine.name, { skip: engine.absent ?? false }, () => {
    const shared = sharedBrowser(undefined, engine);

    test('the served page is installable: a manifest with name, icons, full screen and Dutch', async () => {
      const server = await serveFolder(pageFolder);
      const page = await openPage(shared.browser, server.url + 'index.html');
      try {
        const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
        assert.equal(manifest.name, 'De schroefmaat');
        assert.equal(manifest.lang, 'nl');
        assert.equal(manifest.display, 'fullscreen');
        assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
        await page.evaluate(() => navigator.serviceWorker.ready);
        // Chromium says what keeps a page from installing; Firefox installs no web apps.
        if (engine.chromium) {
          const session = await page.context().newCDPSession(page);
          const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
          // The test's browser contexts are private windows, where nothing installs.
          assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
        }
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
        await server.close();
      }
    });

    // The reference file as a compressing server sends it: in parts, without its length.
    function sentWithoutLength(bytes) {
      return (request, response) => {
        response.writeHead(200, { 'Content-Type': 'application/octet-stream' });
        response.write(bytes.subarray(0, 10));
        response.end(bytes.subarray(10));
      };
    }

    // Loads the page until its service worker keeps this version whole.
    async function installedPage(url) {
      const page = await openPage(shared.browser, url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(async () => (await caches.keys()).some((name) => name.startsWith('schroefmaat ') && !name.endsWith(' school')));
      return page;
    }

    test('loaded once, the page starts again with its server gone, and lesson 1 runs', async () => {
      const path = join(scenarioFolder, 'names_first_page.replay');
      const scenario = readScenario(path);
      const replayed = replayScenario(scenario);
      const reference = readFileSync(join(scenarioFolder, 'measuring_first_page', 'meetschr.ves'));
      const server = await serveFolder(pageFolder, { 'meetschr.ves': sentWithoutLength(reference) });
      const page = await installedPage(server.url + 'index.html');
      try {
        // The service worker has kept the page's files, and the school's, the reference file too.
        const kept = await page.evaluate(async () => {
          const files = [];
          for (const name of await caches.keys()) {
            for (const request of await (await caches.open(name)).keys()) files.push(new URL(request.url).pathname);
          }
          return files;
        });
        const programFiles = await page.evaluate(() => [...document.querySelectorAll('link[rel=preload]')].map((link) => new URL(link.href).pathname));
        assert.equal(programFiles.length, 2);
        for (const file of ['/index.html', ...programFiles, '/schroefmaat-config.js', '/meetschr.ves']) assert.ok(kept.includes(file), `${file} not kept`);
        await server.close();
        await page.reload();
        await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0 && schroefmaat.webPage.waitingForKey);
        await openTeacherPanel(page);
        assert.match(await page.textContent('#reference-status'), /meetschr\.ves bij de pagina is geladen/);
        assert.equal(await page.$$eval('#reference-sizes li', (items) => items.length), 10);
        await page.click('#teacher-button');
        await playScenario(page, scenario, replayed);
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
      }
    });

    test("two copies of the page at two paths of one host each start offline with their own code, and leave others' caches alone", async () => {
      const root = mkdtempSync(join(tmpdir(), 'host-'));
      const classes = [{ folder: 'klas-a', code: 'MOTOR' }, { folder: 'klas-b', code: 'MEETS' }];
      for (const { folder, code } of classes) {
        cpSync(pageFolder, join(root, folder), { recursive: true });
        writeFileSync(join(root, folder, 'schroefmaat-config.js'), `schroefmaatSettings = { SCHROEFMAAT_CODE: "${code}" };\n`);
      }
      const server = await serveFolder(root);
      const context = await shared.browser.newContext({ viewport: { width: 1024, height: 800 } });
      const started = async (url) => {
        const page = await context.newPage();
        page.problems = [];
        page.on('pageerror', (error) => page.problems.push(String(error)));
        await page.goto(url);
        await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0 && schroefmaat.teacherPanel.reference !== null);
        return page;
      };
      try {
        // Another application of the host keeps its own files.
        const first = await started(server.url + classes[0].folder + '/');
        await first.evaluate(async () => (await caches.open('rooster')).put('/rooster/', new Response('rooster')));
        await first.close();
        // Each copy installed in turn: the second's worker takes over its own scope only.
        for (const { folder } of classes) {
          const page = await started(server.url + folder + '/');
          await page.evaluate(() => navigator.serviceWorker.ready);
          await page.waitForFunction(async (scope) => {
            const names = await caches.keys();
            return names.some((name) => name.startsWith(`schroefmaat ${scope} `) && !name.endsWith(' school'))
              && names.includes(`schroefmaat ${scope} school`);
          }, `/${folder}/`);
          await page.close();
        }
        await server.close();
        for (const { folder, code } of classes) {
          const page = await started(server.url + folder + '/');
          await openTeacherPanel(page, code);
          assert.deepEqual(page.problems, [], folder);
          assert.equal(await page.evaluate(() => caches.has('rooster')), true, folder);
          await page.close();
        }
      } finally {
        await context.close();
        await server.close();
        rmSync(root, { recursive: true, force: true });
      }
    });

    test('a server that takes the connection and never answers: the installed page starts from what it kept, without waiting on each file', async () => {
      const server = await serveFolder(pageFolder, {});
      const hold = [];
      const page = await installedPage(server.url + 'index.html');
      try {
        server.answerFirst((request, response) => {
          hold.push(response);  // never answered
          return true;
        });
        // The worker gives the server 3 s once, not for each file; without that the page stayed
        // blank for as long as the browser waits on a connection (45 s and more).
        await page.reload({ waitUntil: 'commit', timeout: 15000 });
        await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0 && schroefmaat.webPage.waitingForKey, null, { timeout: 15000 });
      } finally {
        await page.close();
        for (const response of hold) response.destroy();
        await server.close();
      }
    });
  });
}

test('under a school host name over plain http the panel says that installing and offline use need https', async () => {
  const browser = await launchBrowser(['--host-resolver-rules=MAP schoolserver.test 127.0.0.1']);
  const server = await serveFolder(pageFolder);
  try {
    const cases = [
      { url: server.url.replace('127.0.0.1', 'schoolserver.test'), secure: false },
      { url: server.url, secure: true },
    ];
    for (const { url, secure } of cases) {
      const page = await openPage(browser, url + 'index.html');
      await openTeacherPanel(page);
      assert.equal(await page.isVisible('#offline-note'), !secure, url);
      if (!secure) assert.match(await page.textContent('#offline-note'), /alleen als de pagina via https komt.*schroefmaat\.html/, url);
      assert.deepEqual(page.problems, []);
      await page.close();
    }
  } finally {
    await server.close();
    await browser.close();
  }
});
