// The page itself: its picture, keys, bell, settings, the single file opened from a folder,
// and what it costs while it waits.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { canvasPixels, exitStatus, launchBrowser, openPage } from './support/browser.mjs';
import { pageFolder, projectRoot, replayDriver, singleFilePage } from './support/paths.mjs';
import { playScenario, readScenario, replayScenario } from './support/scenario.mjs';
import { serveFolder } from './support/static_server.mjs';

const scenarioFolder = join(projectRoot, 'web', 'tests', 'scenarios');

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  server = await serveFolder(pageFolder);
});
after(async () => {
  await server?.close();
  await browser?.close();
});

async function withPage(url, run) {
  const page = await openPage(browser, url);
  try {
    await run(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
  }
}

// The colours in the cells of one text row from `column` on, as hex strings.
function coloursOfCells(picture, row, column, count) {
  const colours = new Set();
  for (let y = (row - 1) * 8; y < row * 8; ++y)
    for (let x = (column - 1) * 8; x < (column - 1 + count) * 8; ++x)
      colours.add(picture.rgb.subarray((y * picture.width + x) * 3, (y * picture.width + x) * 3 + 3).toString('hex'));
  return colours;
}

test('the menu title is yellow on black', async () => {
  await withPage(server.url + 'index.html', async (page) => {
    const picture = await canvasPixels(page);
    assert.equal(picture.width, 640);
    assert.equal(picture.height, 200);
    assert.deepEqual(coloursOfCells(picture, 2, 10, 28), new Set(['000000', 'ffff55']));
  });
});

test("choice 1 shows lesson 1's first page, pixel for pixel as the desktop program", async () => {
  const path = join(scenarioFolder, 'names_first_page.replay');
  const scenario = readScenario(path);
  const replayed = replayScenario(replayDriver, path, scenario);
  await withPage(server.url + 'index.html', async (page) => {
    await playScenario(page, scenario, replayed);
    const shown = await canvasPixels(page);
    const wanted = replayed.pictures.at(-1);
    assert.deepEqual([shown.width, shown.height], [wanted.width, wanted.height]);
    assert.ok(shown.rgb.equals(wanted.rgb), 'the whole picture differs');
  });
});

test('the picture is 4:3 with rows of whole device pixels where there is room', async () => {
  for (const [width, height, deviceScaleFactor] of [[1024, 800, 1], [1024, 800, 2], [1920, 1080, 1.25], [300, 160, 1]]) {
    const page = await openPage(browser, server.url + 'index.html', { viewport: { width, height }, deviceScaleFactor });
    // The bar has its final text once the reference file has been looked for.
    await page.waitForFunction(() => document.getElementById('reference-status').textContent !== '');
    const box = await page.evaluate(async () => {
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      const canvas = document.getElementById('screen').getBoundingClientRect();
      const bar = document.getElementById('bar').getBoundingClientRect();
      return { width: canvas.width, height: canvas.height, room: innerHeight - bar.height };
    });
    const deviceRows = box.height * deviceScaleFactor;
    assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.01, `${width}x${height}: ${box.width}x${box.height}`);
    assert.ok(box.height <= box.room + 0.5 && box.width <= width + 0.5, `${width}x${height}: too large`);
    if (box.room * deviceScaleFactor >= 200 && width * deviceScaleFactor * 0.75 >= 200)
      assert.ok(Math.abs(deviceRows / 200 - Math.round(deviceRows / 200)) < 0.01, `${width}x${height}@${deviceScaleFactor}: ${deviceRows} rows`);
    await page.close();
  }
});

test('key events give the key texts of the desktop program', async () => {
  await withPage(server.url + 'index.html', async (page) => {
    const texts = await page.evaluate(() => {
      const cases = [
        { key: 'a' }, { key: 'A', shiftKey: true }, { key: '7' }, { key: ' ' }, { key: '~' },
        { key: 'Enter' }, { key: 'Backspace' }, { key: 'Tab' }, { key: 'Escape' },
        { key: 'ArrowUp' }, { key: 'ArrowDown' }, { key: 'ArrowLeft' }, { key: 'ArrowRight' },
        { key: 'Home' }, { key: 'End' }, { key: 'PageUp' }, { key: 'PageDown' },
        { key: 'Insert' }, { key: 'Delete' }, { key: 'F1' }, { key: 'F5' }, { key: 'F10' },
        { key: 'F11' }, { key: 'é' }, { key: 'Shift', shiftKey: true }, { key: 'Dead' },
        { key: 'r', ctrlKey: true }, { key: 'ArrowLeft', altKey: true }, { key: '@', ctrlKey: true, altKey: true, modifierAltGraph: true },
        { key: 'a', isComposing: true },
      ];
      return cases.map((init) => keyTextOf(new KeyboardEvent('keydown', init)));
    });
    assert.deepEqual(texts, [
      'a', 'A', '7', ' ', '~', '\r', '\b', '\t', '\x1b',
      '\0H', '\0P', '\0K', '\0M', '\0G', '\0O', '\0I', '\0Q', '\0R', '\0S', '\0;', '\0?', '\0D',
      null, null, null, null, null, null, '@', null,
    ]);
  });
});

test('the page keeps the keys the program uses, and leaves the others to the browser', async () => {
  await withPage(server.url + 'index.html', async (page) => {
    const kept = await page.evaluate(() =>
      [{ key: ' ' }, { key: 'ArrowDown' }, { key: 'PageDown' }, { key: 'Backspace' }, { key: 'F5' }, { key: 'r', ctrlKey: true }, { key: 'F11' }]
        .map((init) => !document.body.dispatchEvent(new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true }))));
    assert.deepEqual(kept, [true, true, true, true, true, false, false]);
  });
});

test('the bell is an 800 Hz square wave of a quarter second', async () => {
  await withPage(server.url + 'index.html', async (page) => {
    const sound = await page.evaluate(async () => {
      const rate = 48000;
      const context = new OfflineAudioContext(1, rate / 2, rate);
      playBell(context);
      const samples = (await context.startRendering()).getChannelData(0);
      let last = -1;
      let peak = 0;
      for (let i = 0; i < samples.length; ++i) {
        if (Math.abs(samples[i]) > 1e-4) last = i;
        peak = Math.max(peak, Math.abs(samples[i]));
      }
      // Rising zero crossings over the middle of the tone.
      let rises = 0;
      for (let i = rate * 0.05; i < rate * 0.2; ++i) if (samples[i - 1] < 0 && samples[i] >= 0) ++rises;
      // A square wave spends nearly all its time near its two levels.
      let nearLevels = 0;
      for (let i = rate * 0.05; i < rate * 0.2; ++i) if (Math.abs(Math.abs(samples[i]) - peak) < peak * 0.35) ++nearLevels;
      return { seconds: (last + 1) / rate, frequency: rises / 0.15, peak, square: nearLevels / (rate * 0.15) };
    });
    assert.ok(Math.abs(sound.seconds - 0.25) < 0.005, `lasts ${sound.seconds} s`);
    assert.ok(Math.abs(sound.frequency - 800) < 10, `${sound.frequency} Hz`);
    assert.ok(sound.peak > 0.1 && sound.peak < 0.4, `peak ${sound.peak}`);
    assert.ok(sound.square > 0.8, `near its levels ${sound.square} of the time`);
  });
});

test("the page's audio runs while the bell sounds, and rests after it", async () => {
  await withPage(server.url + 'index.html', async (page) => {
    // A key that changes nothing on the menu: browsers allow sound only after one.
    await page.keyboard.press('0');
    await page.waitForFunction(() => webPage.audio.state === 'suspended');
    await page.evaluate(() => webPage.beep());
    await page.waitForFunction(() => webPage.audio.state === 'running');
    await page.waitForFunction(() => webPage.audio.state === 'suspended');
  });
});

test('an invalid teacher code in the settings stops the program at the start', async () => {
  const settings = await serveFolder(pageFolder, { 'schroefmaat-config.js': 'schroefmaatSettings = { SCHROEFMAAT_CODE: "KRAALTJE" };\n' });
  const page = await browser.newPage();
  try {
    await page.goto(settings.url + 'index.html');
    await page.waitForFunction(() => 'exitStatus' in document.documentElement.dataset);
    assert.equal(await exitStatus(page), '2');
    const note = await page.textContent('#status');
    assert.match(note, /SCHROEFMAAT_CODE moet precies vijf letters/);
    assert.doesNotMatch(note, /KRAALTJE/);
  } finally {
    await page.close();
    await settings.close();
  }
});

test('a settings file with an error in it keeps the program from starting', async () => {
  const settings = await serveFolder(pageFolder, { 'schroefmaat-config.js': 'schroefmaatSettings = { SCHROEFMAAT_CODE: "MOTOR" \n' });
  const page = await browser.newPage();
  try {
    await page.goto(settings.url + 'index.html');
    await page.waitForFunction(() => 'exitStatus' in document.documentElement.dataset);
    assert.equal(await exitStatus(page), '2');
    assert.match(await page.textContent('#status'), /schroefmaat-config\.js bevat een fout/);
    assert.equal(await page.evaluate(() => webPage.frames), 0);
  } finally {
    await page.close();
    await settings.close();
  }
});

test('the single file opens from a folder, and takes a reference file picked on the page', async () => {
  const path = join(scenarioFolder, 'measuring_first_page.replay');
  const scenario = readScenario(path);
  const replayed = replayScenario(replayDriver, path, scenario);
  await withPage(pathToFileURL(singleFilePage).href, async (page) => {
    assert.deepEqual(coloursOfCells(await canvasPixels(page), 2, 10, 28), new Set(['000000', 'ffff55']));
    await page.waitForFunction(() => document.getElementById('reference-status').textContent !== '');
    assert.match(await page.textContent('#reference-status'), /Geen meetschr\.ves/);
    const reference = readFileSync(join(scenario.folder, 'meetschr.ves'));
    await page.setInputFiles('#reference-file', { name: 'maten.txt', mimeType: 'text/plain', buffer: reference });
    await page.waitForFunction(() => /maten\.txt/.test(document.getElementById('reference-status').textContent));
    await playScenario(page, scenario, replayed);
  });
});

test('the waiting page uses far less than a core, and draws only when the blinking text blinks', async () => {
  await withPage(server.url + 'index.html', async (page) => {
    const session = await page.context().newCDPSession(page);
    await session.send('Performance.enable');
    const busy = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    await page.waitForFunction(() => webPage.waitingForKey);
    const framesBefore = await page.evaluate(() => webPage.frames);
    const busyBefore = await busy();
    const started = performance.now();
    await page.waitForTimeout(3000);
    const share = (await busy() - busyBefore) / ((performance.now() - started) / 1000);
    assert.ok(share < 0.5, `the waiting page keeps ${(share * 100).toFixed(1)}% of a core busy`);
    // The menu's last line blinks: about 4 frames a second, where drawing at every poll of
    // the keyboard would make 60.
    const frames = (await page.evaluate(() => webPage.frames)) - framesBefore;
    assert.ok(frames < 30, `${frames} frames in 3 s`);
  });
});
