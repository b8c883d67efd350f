// The page checks the teacher's code with the browser's Web Crypto where it has it, and with
// its compiled PBKDF2 where it has not: served over plain http under a school's host name, it
// is no secure context. Either way lesson 3 ends with the school's own code and not with the
// published one, the panel opens with it, and "Instellingen maken" makes a line that holds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pbkdf2Sync } from 'node:crypto';
import { join } from 'node:path';
import { launchBrowser, openPage } from './support/browser.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { playScenario, readScenario, replayScenario, servedFiles } from './support/scenario.mjs';
import { serveFolder } from './support/static_server.mjs';
import { sharedConstants } from './support/shared_constants.mjs';

const scenario = readScenario(join(projectRoot, 'web', 'tests', 'scenarios', 'school_code_stretched.replay'));

// In the page, before its scripts: counts the calls of Web Crypto's deriveBits, where the
// page has Web Crypto.
function countDeriveBits() {
  globalThis.deriveBitsCalls = 0;
  if (globalThis.crypto?.subtle === undefined) return;
  const derive = crypto.subtle.deriveBits.bind(crypto.subtle);
  crypto.subtle.deriveBits = (...args) => {
    ++globalThis.deriveBitsCalls;
    return derive(...args);
  };
}

function isHashOf(hash, capitals) {
  const [form, rounds, salt, digest] = hash.split(':');
  assert.equal(form, 'pbkdf2-sha256');
  return pbkdf2Sync(capitals, Buffer.from(salt, 'hex'), Number(rounds), 32, 'sha256').toString('hex') === digest;
}

async function unlock(page, code) {
  await page.fill('#teacher-code', code);
  await page.press('#teacher-code', 'Enter');
}

test('under a host name over plain http the compiled check serves, over 127.0.0.1 Web Crypto; the code holds either way', async () => {
  const replayed = replayScenario(scenario);
  const browser = await launchBrowser(['--host-resolver-rules=MAP schroefmaat.test 127.0.0.1']);
  const server = await serveFolder(pageFolder, servedFiles(scenario));
  try {
    for (const { host, webCrypto } of [{ host: 'schroefmaat.test', webCrypto: false }, { host: '127.0.0.1', webCrypto: true }]) {
      const context = await browser.newContext({ viewport: { width: 1024, height: 800 } });
      await context.addInitScript(countDeriveBits);
      const page = await openPage(context, server.url.replace('127.0.0.1', host) + 'index.html');
      assert.equal(await page.evaluate(() => isSecureContext && crypto.subtle !== undefined), webCrypto, host);

      await playScenario(page, scenario, replayed);

      await page.click('#teacher-button');
      await unlock(page, 'KRAAL');
      await page.waitForSelector('#teacher-code-wrong', { state: 'visible' });
      assert.equal(await page.isVisible('#teacher-content'), false, host);
      await unlock(page, 'motor');
      await page.waitForSelector('#teacher-content', { state: 'visible' });

      await page.fill('#maker-code', 'bouts');
      await page.fill('#maker-code-again', 'BOUTS');
      await page.click('#maker-make');
      await page.waitForSelector('#maker-made:not([hidden])');
      const line = await page.textContent('#maker-settings-line');
      assert.ok(isHashOf(line.replace(/^leraarscode-sha256 = /, ''), 'BOUTS'), line);
      assert.ok(line.includes(`:${sharedConstants.codeHashRounds}:`), line);
      assert.match(await page.textContent('#maker-rounds'), new RegExp(`${sharedConstants.codeHashRounds} rondes.*hoogstens ${sharedConstants.mostCodeHashRounds}`));

      // The start's check, the lesson's two, the panel's two and the maker's.
      const calls = await page.evaluate(() => deriveBitsCalls);
      if (webCrypto) assert.ok(calls >= 6, `${calls} calls of deriveBits`);
      else assert.equal(calls, 0);
      assert.deepEqual(page.problems, [], host);
      await context.close();
    }
  } finally {
    await server.close();
    await browser.close();
  }
});

test('once the program has ended, the panel still opens with the code and makes settings, in either context', async () => {
  const browser = await launchBrowser(['--host-resolver-rules=MAP schroefmaat.test 127.0.0.1']);
  const server = await serveFolder(pageFolder, servedFiles(scenario));
  try {
    for (const host of ['schroefmaat.test', '127.0.0.1']) {
      const page = await openPage(browser, server.url.replace('127.0.0.1', host) + 'index.html');
      await page.waitForFunction(() => webPage.waitingForKey);
      await page.keyboard.press('4');
      await page.waitForFunction(() => document.documentElement.dataset.exitStatus === '0');
      await page.click('#teacher-button');
      await unlock(page, 'KRAAL');
      await page.waitForSelector('#teacher-code-wrong', { state: 'visible' });
      await unlock(page, 'MOTOR');
      await page.waitForSelector('#teacher-content', { state: 'visible' });
      await page.fill('#maker-code', 'BOUTS');
      await page.fill('#maker-code-again', 'BOUTS');
      await page.click('#maker-make');
      await page.waitForSelector('#maker-made:not([hidden])');
      assert.ok(isHashOf((await page.textContent('#maker-settings-line')).replace(/^leraarscode-sha256 = /, ''), 'BOUTS'), host);
      assert.deepEqual(page.problems, [], host);
      await page.close();
    }
  } finally {
    await server.close();
    await browser.close();
  }
});
