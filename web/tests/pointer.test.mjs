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
  return schroefmaat.touchKeys.keys.find((entry) => entry[1] === text)?.[2] ?? null;
}

// Key texts as taps on the row's keys (by their names); a typed code goes through the
// device's keyboard, which the Toetsenbord key opens.
async function tapRowKey(page, text) {
  const name = await page.evaluate(rowKeyOf, text);
  if (name !== null) {
    await page.locator(`#touch-keys button[aria-label="${name}"]`).tap();
    return;
  }
  assert.match(text, /^[A-Za-z]$/, `no key on the row for ${JSON.stringify(text)}`);
  if ((await page.evaluate(() => document.activeElement.id)) !== 'touch-code') await page.locator('#touch-keys button', { hasText: 'Toetsenbord' }).tap();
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

test('on a phone: one Leraar control, every control a finger\'s size, the help line whole', async () => {
  const server = await serveFolder(pageFolder);
  const page = await openPage(shared.browser, server.url + 'index.html', { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  try {
    assert.deepEqual(await page.$$eval('button', (buttons) => buttons.filter((button) => /Leraar/.test(button.textContent)).map((button) => button.id)), ['teacher-button']);
    assert.equal(await page.locator('#touch-keys button', { hasText: 'Toetsenbord' }).isVisible(), true);
    const help = await page.$eval('#help', (line) => ({ cut: line.scrollWidth > line.clientWidth || line.scrollHeight > line.clientHeight, width: line.clientWidth }));
    assert.equal(help.cut, false);
    // Small controls, found in the header, the key row and the open panel alike.
    const tooSmall = () => page.$$eval('button, #reference-pick, #teacher-code', (controls) => controls
      .filter((control) => control.checkVisibility())
      .map((control) => ({ name: control.id || control.textContent, box: control.getBoundingClientRect() }))
      .filter(({ box }) => box.width < 44 || box.height < 44)
      .map(({ name, box }) => `${name}: ${box.width}x${box.height}`));
    assert.deepEqual(await tooSmall(), []);
    await page.click('#teacher-button');
    assert.deepEqual(await tooSmall(), []);
    await page.fill('#teacher-code', 'KRAAL');
    await page.press('#teacher-code', 'Enter');
    assert.deepEqual(await tooSmall(), []);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
    await server.close();
  }
});
