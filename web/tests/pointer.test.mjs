// Mouse and touch on the page: lesson 1 tapped through on a touch screen, lesson 3's keypad
// clicked through with the mouse, and the row of keys a touch screen gets under the picture.
// The canvas must show what the desktop program shows after the same presses.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { openPage } from './support/browser.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { playScenario, readScenario, replayScenario, servedFiles } from './support/scenario.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';

const desktopScenarios = join(projectRoot, 'tests', 'scenarios');
const touchScreen = { viewport: { width: 1024, height: 768 }, hasTouch: true };

const shared = sharedBrowser();

async function runScenario(path, pageOptions, playOptions) {
  const scenario = readScenario(path);
  const replayed = replayScenario(scenario);
  const server = await serveFolder(pageFolder, servedFiles(scenario));
  try {
    const page = await openPage(shared.browser, server.url + 'index.html', pageOptions);
    await playScenario(page, scenario, replayed, playOptions);
    assert.deepEqual(page.problems, []);
    return page;
  } finally {
    await server.close();
  }
}

test('lesson 1 tapped through on a touch screen', async () => {
  const page = await runScenario(join(desktopScenarios, 'names_by_pointer.replay'), touchScreen, { touch: true });
  assert.equal(await page.locator('#touch-keys').isVisible(), true);
  await page.close();
});

test("lesson 3's keypad clicked through with the mouse", async () => {
  const page = await runScenario(join(desktopScenarios, 'measuring_by_pointer.replay'), undefined, {});
  assert.equal(await page.locator('#touch-keys').isVisible(), false);
  await page.close();
});

// In the page: the name of the row's key that types this key text, or null.
function rowKeyOf(text) {
  return touchKeys.find((entry) => entry[1] === text)?.[2] ?? null;
}

// Key texts as taps on the row's keys (by their names); a typed code goes through the
// device's keyboard, which the Leraar key opens.
async function tapRowKey(page, text) {
  const name = await page.evaluate(rowKeyOf, text);
  if (name !== null) {
    await page.locator(`#touch-keys button[aria-label="${name}"]`).tap();
    return;
  }
  assert.match(text, /^[A-Za-z]$/, `no key on the row for ${JSON.stringify(text)}`);
  if ((await page.evaluate(() => document.activeElement.id)) !== 'touch-code') await page.locator('#touch-keys button', { hasText: 'Leraar' }).tap();
  assert.equal(await page.evaluate(() => document.activeElement.id), 'touch-code');
  await page.keyboard.insertText(text);
}

test('the key row under the picture: arrows, SPATIE, RETURN, digits and the code', async () => {
  const page = await runScenario(join(projectRoot, 'web', 'tests', 'scenarios', 'teacher_code.replay'), touchScreen, {
    touch: true,
    pressKey: tapRowKey,
  });
  const style = await page.evaluate(() => {
    const canvas = getComputedStyle(document.getElementById('screen'));
    const row = getComputedStyle(document.getElementById('touch-keys'));
    return { canvas: canvas.touchAction, row: row.touchAction, select: canvas.userSelect };
  });
  // No zoom, scrolling or selection from taps on the picture or the keys.
  assert.deepEqual(style, { canvas: 'none', row: 'none', select: 'none' });
  await page.close();
});
