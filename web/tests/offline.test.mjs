// Served, the page can be installed as an app and starts again without the network.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openPage } from './support/browser.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { playScenario, readScenario, replayScenario } from './support/scenario.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';

const scenarioFolder = join(projectRoot, 'web', 'tests', 'scenarios');

const shared = sharedBrowser();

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
    const session = await page.context().newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    // The test's browser contexts are private windows, where nothing installs.
    assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
    await server.close();
  }
});

test('loaded once, the page starts again with its server gone, and lesson 1 runs', async () => {
  const path = join(scenarioFolder, 'names_first_page.replay');
  const scenario = readScenario(path);
  const replayed = replayScenario(scenario);
  const reference = readFileSync(join(scenarioFolder, 'measuring_first_page', 'meetschr.ves'));
  const server = await serveFolder(pageFolder, { 'meetschr.ves': reference });
  const page = await openPage(shared.browser, server.url + 'index.html');
  try {
    // The service worker has kept the page's files.
    const kept = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return (await (await caches.open('schroefmaat')).keys()).map((request) => new URL(request.url).pathname);
    });
    for (const file of ['/index.html', '/index.js', '/index.wasm', '/schroefmaat-config.js', '/meetschr.ves']) assert.ok(kept.includes(file), `${file} not kept`);
    await server.close();
    await page.reload();
    await page.waitForFunction(() => typeof webPage === 'object' && webPage.frames > 0 && webPage.waitingForKey);
    await page.click('#teacher-button');
    assert.match(await page.textContent('#reference-status'), /meetschr\.ves bij de pagina is geladen/);
    await page.click('#teacher-button');
    await playScenario(page, scenario, replayed);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
  }
});
