// One browser for the tests of the calling file or suite, launched before the first and
// closed after the last; given a folder, one server of it too, for files whose tests all load
// that page. The browser is Chromium unless an engine of engines.mjs is named.
import { after, before } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { serveFolder } from './static_server.mjs';

export function sharedBrowser(folder, engine = { launch: () => launchBrowser() }) {
  const shared = { browser: undefined, server: undefined };
  before(async () => {
    shared.browser = await engine.launch();
    if (folder) shared.server = await serveFolder(folder);
  });
  after(async () => {
    await shared.server?.close();
    await shared.browser?.close();
  });
  return shared;
}
