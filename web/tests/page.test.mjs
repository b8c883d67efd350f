// The page itself: its picture, keys, bell, settings, the single file opened from a folder,
// and what it costs while it waits.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { canvasPixels, exitStatus, openPage, openTeacherPanel } from './support/browser.mjs';
import { pageFolder, projectRoot, singleFilePage } from './support/paths.mjs';
import { playScenario, readScenario, replayScenario } from './support/scenario.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { sharedConstants } from './support/shared_constants.mjs';
import { serveFolder } from './support/static_server.mjs';

const scenarioFolder = join(projectRoot, 'web', 'tests', 'scenarios');

const shared = sharedBrowser(pageFolder);

async function withPage(url, run) {
  const page = await openPage(shared.browser, url);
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
  await withPage(shared.server.url + 'index.html', async (page) => {
    const picture = await canvasPixels(page);
    assert.equal(picture.width, 640);
    assert.equal(picture.height, 200);
    assert.deepEqual(coloursOfCells(picture, 2, 10, 28), new Set(['000000', 'ffff55']));
  });
});

test("choice 1 shows lesson 1's first page, pixel for pixel as the desktop program", async () => {
  const path = join(scenarioFolder, 'names_first_page.replay');
  const scenario = readScenario(path);
  const replayed = replayScenario(scenario);
  await withPage(shared.server.url + 'index.html', async (page) => {
    await playScenario(page, scenario, replayed);
    const shown = await canvasPixels(page);
    const wanted = replayed.pictures.at(-1);
    assert.deepEqual([shown.width, shown.height], [wanted.width, wanted.height]);
    assert.ok(shown.rgb.equals(wanted.rgb), 'the whole picture differs');
  });
});

// In the page: where the canvas is, and the displayed width of every stroke of one picture
// pixel, in device pixels: the light that the canvas row through the middle of the stroke's
// picture row holds across it. Strokes are taken from vertical lines (the same pixels in the
// rows above and below) with two dark picture pixels either side, so that nothing else adds
// to the light.
function measureCanvas() {
  const element = document.getElementById('screen');
  const rect = (r) => ({ left: r.left, top: r.top, width: r.width, height: r.height });
  const picture = { width: schroefmaat.webPage.picture.width, height: schroefmaat.webPage.picture.height, rgba: schroefmaat.webPage.pictureRgba() };
  const canvas = { width: element.width, height: element.height, rgba: element.getContext('2d').getImageData(0, 0, element.width, element.height).data };
  const level = (x, y, c) => picture.rgba[(y * picture.width + x) * 4 + c];
  const lit = (x, y) => level(x, y, 0) + level(x, y, 1) + level(x, y, 2) > 0;
  const scale = canvas.width / picture.width;
  const widths = [];
  for (let y = 1; y < picture.height - 1; ++y)
    for (let x = 2; x < picture.width - 2; ++x) {
      if (!lit(x, y) || lit(x - 1, y) || lit(x + 1, y) || lit(x - 2, y) || lit(x + 2, y)) continue;
      let vertical = true;
      for (let dx = -2; dx <= 2; ++dx) vertical = vertical && lit(x + dx, y - 1) === lit(x + dx, y) && lit(x + dx, y + 1) === lit(x + dx, y);
      if (!vertical) continue;
      const channel = [0, 1, 2].reduce((best, c) => (level(x, y, c) > level(x, y, best) ? c : best), 0);
      const row = Math.floor(((y + 0.5) * canvas.height) / picture.height);
      let light = 0;
      for (let column = Math.floor((x - 1.5) * scale); column <= Math.ceil((x + 2.5) * scale); ++column)
        light += canvas.rgba[(row * canvas.width + column) * 4 + channel] / level(x, y, channel);
      widths.push(light);
    }
  return {
    box: rect(element.getBoundingClientRect()),
    room: rect(element.parentElement.getBoundingClientRect()),
    backing: { width: canvas.width, height: canvas.height },
    wanted: scale,
    widths,
  };
}

test('the picture fills the room under the heading at 4:3, one canvas pixel a device pixel, with equal strokes', async () => {
  for (const [width, height] of [[1366, 768], [1920, 1080], [1024, 768]])
    for (const deviceScaleFactor of [1, 2]) {
      const size = `${width}x${height}@${deviceScaleFactor}`;
      const page = await openPage(shared.browser, shared.server.url + 'index.html', { viewport: { width, height }, deviceScaleFactor });
      // Lesson 1's first page: the drawing and its texts have strokes of one pixel.
      await page.keyboard.press('1');
      await page.waitForFunction(() => schroefmaat.webPage.waitingForKey && schroefmaat.webPage.picture.height === 200 && schroefmaat.webPage.keys.length === 0);
      const { box, room, backing, wanted, widths } = await page.evaluate(measureCanvas);
      const device = (v) => v * deviceScaleFactor;
      assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.005, `${size}: ${box.width}x${box.height}`);
      assert.ok(device(room.width - box.width) < 1.5 || device(room.height - box.height) < 1.5, `${size}: the picture does not fill the room`);
      assert.ok(box.left >= room.left && box.top >= room.top && box.left + box.width <= room.left + room.width + 0.01, `${size}: outside the room`);
      assert.deepEqual([backing.width, backing.height], [device(box.width), device(box.height)], `${size}: canvas pixels are not device pixels`);
      assert.ok(Number.isInteger(device(box.left)) && Number.isInteger(device(box.top)), `${size}: not on whole device pixels`);
      assert.ok(widths.length > 100, `${size}: only ${widths.length} strokes`);
      // The scaler blends at most two picture pixels into one device pixel, by where its
      // centre falls: a stroke's light varies by less than a sixth of a device pixel.
      for (const shown of widths) assert.ok(Math.abs(shown - wanted) <= 0.17, `${size}: a stroke ${shown.toFixed(2)} device pixels wide, not ${wanted.toFixed(2)}`);
      await page.close();
    }
});

test('key events give the key texts of the desktop program', async () => {
  await withPage(shared.server.url + 'index.html', async (page) => {
    const texts = await page.evaluate(() => {
      const cases = [
        { key: 'a' }, { key: 'A', shiftKey: true }, { key: '7' }, { key: ' ' }, { key: '~' },
        { key: 'Enter' }, { key: 'Backspace' }, { key: 'Escape' },
        { key: 'ArrowUp' }, { key: 'ArrowDown' }, { key: 'ArrowLeft' }, { key: 'ArrowRight' },
        { key: 'Home' }, { key: 'End' }, { key: 'PageUp' }, { key: 'PageDown' },
        { key: 'Insert' }, { key: 'Delete' }, { key: 'F1' }, { key: 'F5' }, { key: 'F10' },
        { key: 'F11' }, { key: 'Tab' }, { key: 'Shift', shiftKey: true }, { key: 'Dead' },
        { key: 'r', ctrlKey: true }, { key: 'ArrowLeft', altKey: true }, { key: '@', ctrlKey: true, altKey: true, modifierAltGraph: true },
        { key: 'a', isComposing: true },
        // A name's letters as typed, one character each (beyond the BMP too).
        { key: 'é' }, { key: 'Ş' }, { key: 'İ' }, { key: '\u{1F600}' },
      ];
      return cases.map((init) => schroefmaat.keyTextOf(new KeyboardEvent('keydown', init)));
    });
    const { keyTexts } = sharedConstants;
    assert.deepEqual(texts, [
      'a', 'A', '7', ' ', '~',
      ...['Enter', 'Backspace', 'Escape', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End',
        'PageUp', 'PageDown', 'Insert', 'Delete', 'F1', 'F5', 'F10'].map((name) => keyTexts[name]),
      null, null, null, null, null, null, '@', null,
      'é', 'Ş', 'İ', '\u{1F600}',
    ]);
    // Control keys are their control characters; extended keys character 0 and a scan character.
    assert.deepEqual([keyTexts.Enter, keyTexts.Escape, keyTexts.ArrowUp, keyTexts.F10], ['\r', '\x1b', '\0H', '\0D']);
  });
});

test('the page keeps the keys the program uses, and leaves the others to the browser', async () => {
  await withPage(shared.server.url + 'index.html', async (page) => {
    const kept = await page.evaluate(() =>
      [{ key: ' ' }, { key: 'ArrowDown' }, { key: 'PageDown' }, { key: 'Backspace' }, { key: 'F5' }, { key: 'r', ctrlKey: true }, { key: 'F11' }, { key: 'Tab' }]
        .map((init) => !document.body.dispatchEvent(new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true }))));
    assert.deepEqual(kept, [true, true, true, true, true, false, false, false]);
  });
});

test('the bell is an 800 Hz square wave of a quarter second', async () => {
  await withPage(shared.server.url + 'index.html', async (page) => {
    const sound = await page.evaluate(async () => {
      const rate = 48000;
      const context = new OfflineAudioContext(1, rate / 2, rate);
      schroefmaat.playBell(context);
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

test("the page's audio lives only while the bell sounds", async () => {
  await withPage(shared.server.url + 'index.html', async (page) => {
    // A key that changes nothing on the menu: browsers allow sound only after one.
    await page.keyboard.press('0');
    assert.equal(await page.evaluate(() => schroefmaat.webPage.audio), null);
    await page.evaluate(() => schroefmaat.webPage.beep());
    await page.waitForFunction(() => schroefmaat.webPage.audio && schroefmaat.webPage.audio.state === 'running');
    await page.waitForFunction(() => schroefmaat.webPage.audio === null);
  });
});

test('after choice 4 the picture dims under a note, and its button starts the program again', async () => {
  const path = join(scenarioFolder, 'names_first_page.replay');
  const scenario = readScenario(path);
  const replayed = replayScenario(scenario);
  await withPage(shared.server.url + 'index.html', async (page) => {
    assert.equal(await page.isVisible('#ended'), false);
    await page.keyboard.press('4');
    await page.waitForFunction(() => document.documentElement.dataset.exitStatus === '0');
    assert.equal(await page.isVisible('#ended'), true);
    assert.equal(await page.textContent('#ended-text'), 'Het programma is beëindigd.');
    assert.match(await page.$eval('#screen', (canvas) => getComputedStyle(canvas).filter), /brightness\(0\.3\)/);
    // Keys do nothing now; the button starts the program from its beginning.
    await page.keyboard.press('1');
    assert.equal(await page.evaluate(() => schroefmaat.webPage.keys.length), 0);
    await page.click('#start-again');
    await page.waitForFunction(() => !('exitStatus' in document.documentElement.dataset) && schroefmaat.webPage.waitingForKey);
    assert.equal(await page.isVisible('#ended'), false);
    assert.deepEqual(coloursOfCells(await canvasPixels(page), 2, 10, 28), new Set(['000000', 'ffff55']));
    await playScenario(page, scenario, replayed);
  });
});

// The hashes of MEETS and of the published KRAAL, as schroefmaat --code-hash prints them.
const meetsHash = '355e64d50d62ac2fa6bb8bf86963c1c288977cbad3e05f520b4c3e032b1b9a8b';
const kraalHash = 'd81cf50c77d3985759e705f3642fcd33e22d035a959bd13d1f21d5f4764bc6d8';
// The same in the stretched form, with the salt 00 01 ... 0f, worked out apart from the
// program: the page must take it as the desktop program does.
const meetsStretched = 'pbkdf2-sha256:200000:000102030405060708090a0b0c0d0e0f:960eb75d670d3f95d3af0fb3a095f3eee10c300067750e3ab12d7fe202b32050';
const kraalStretched = 'pbkdf2-sha256:200000:000102030405060708090a0b0c0d0e0f:c5c8f31f0af722f34cbf7a279bfd4eb6cc2593d28f3439fa3574f1e89a8aa457';

const invalidCodeCases = [
  { file: 'schroefmaatSettings = { SCHROEFMAAT_CODE: "KRAALTJE" };\n', note: /SCHROEFMAAT_CODE moet precies vijf letters/ },
  { file: `schroefmaatSettings = { SCHROEFMAAT_CODE_SHA256: "${meetsHash.slice(1)}" };\n`, note: /SCHROEFMAAT_CODE_SHA256 is geen hash zoals schroefmaat --code-hash die geeft/ },
  { file: `schroefmaatSettings = { SCHROEFMAAT_CODE_SHA256: "${meetsStretched.replace(':200000:', ':0200000:')}" };\n`, note: /SCHROEFMAAT_CODE_SHA256 is geen hash/ },
  { file: `schroefmaatSettings = { SCHROEFMAAT_CODE: "KRAALTJE", SCHROEFMAAT_CODE_SHA256: "${meetsHash}" };\n`, note: /twee keer/ },
  // No setting may make the code prompt wait for seconds.
  { file: `schroefmaatSettings = { SCHROEFMAAT_CODE_SHA256: "${meetsStretched.replace(':200000:', `:${sharedConstants.mostCodeHashRounds + 1}:`)}" };\n`, note: new RegExp(`meer dan ${sharedConstants.mostCodeHashRounds} rondes.*schroefmaat --code-hash`, 's') },
];

test('an invalid teacher code in the settings stops the program at the start', async () => {
  for (const { file, note: expected } of invalidCodeCases) {
    const settings = await serveFolder(pageFolder, { 'schroefmaat-config.js': file });
    const page = await shared.browser.newPage();
    try {
      await page.goto(settings.url + 'index.html');
      await page.waitForFunction(() => 'exitStatus' in document.documentElement.dataset);
      assert.equal(await exitStatus(page), '2', file);
      const note = await page.textContent('#ended-text');
      assert.match(note, expected);
      assert.match(note, /schroefmaat-config\.js/);
      assert.doesNotMatch(note, /KRAALTJE|omgevingsvariabele|[0-9a-f]{63}/);
    } finally {
      await page.close();
      await settings.close();
    }
  }
});

// Each settings file with what the page must then do: start with the code in force, or stop
// with a note naming the file.
const settingsCases = [
  { name: 'a value that throws', file: 'schroefmaatSettings = { get SCHROEFMAAT_CODE() { throw new Error("x"); } };\n', stops: /schroefmaat-config\.js bevat een fout/ },
  { name: 'a value whose text throws', file: 'schroefmaatSettings = { SCHROEFMAAT_CODE: { toString() { throw new Error("x"); } } };\n', stops: /schroefmaat-config\.js bevat een fout/ },
  { name: 'an empty file', file: '', stops: /schroefmaat-config\.js bevat een fout/ },
  { name: 'a file that sets nothing', file: 'schroefmaatSettings = {};\n', stops: /schroefmaat-config\.js bevat een fout/ },
  { name: 'a file with a syntax error', file: 'schroefmaatSettings = { SCHROEFMAAT_CODE: "MOTOR" \n', stops: /schroefmaat-config\.js bevat een fout/ },
  { name: 'a file with a mistake when it runs', file: 'schroefmaatSettings = { SCHROEFMAAT_CODE: MOTOR };\n', stops: /schroefmaat-config\.js bevat een fout/ },
  // A misspelt name would leave the published code in force; the note names the known ones, never a value.
  { name: 'a misspelt setting', file: `schroefmaatSettings = { SCHROEFMAAT_CODE_SHA265: "${meetsHash}" };\n`,
    stops: /^schroefmaat-config\.js bevat een onbekende instelling: SCHROEFMAAT_CODE_SHA265\. Bekende instellingen zijn: SCHROEFMAAT_CODE, SCHROEFMAAT_CODE_SHA256, SCHROEFMAAT_LEERLINGNAAM, SCHROEFMAAT_BEHEERSINGSSCORE\. Let op de spelling\./ },
  { name: 'a setting beside the code', file: 'schroefmaatSettings = { SCHROEFMAAT_CODE: "MOTOR", meetbestand: "x.ves" };\n',
    stops: /onbekende instelling: meetbestand\./ },
  // The pass mark is checked by the program, as the code is.
  { name: 'a mastery score that is no number', file: 'schroefmaatSettings = { SCHROEFMAAT_BEHEERSINGSSCORE: "abc" };\n',
    stops: /schroefmaat-config\.js, bij SCHROEFMAAT_BEHEERSINGSSCORE[^]*SCHROEFMAAT_BEHEERSINGSSCORE moet een getal van 0 tot en met 100/ },
  { name: 'a mastery score with a decimal comma', file: 'schroefmaatSettings = { SCHROEFMAAT_BEHEERSINGSSCORE: "72,5" };\n', stops: /SCHROEFMAAT_BEHEERSINGSSCORE moet/ },
  { name: 'a mastery score above 100', file: 'schroefmaatSettings = { SCHROEFMAAT_BEHEERSINGSSCORE: 101 };\n', stops: /SCHROEFMAAT_BEHEERSINGSSCORE moet/ },
  { name: 'a mastery score', file: 'schroefmaatSettings = { SCHROEFMAAT_BEHEERSINGSSCORE: 72.5 };\n', code: /standaardcode/, opens: 'KRAAL' },
  { name: 'an own code', file: 'schroefmaatSettings = { SCHROEFMAAT_CODE: "MOTOR" };\n', code: /eigen code/, opens: 'MOTOR' },
  { name: 'the published code', file: 'schroefmaatSettings = { SCHROEFMAAT_CODE: "kraal" };\n', code: /standaardcode/, opens: 'KRAAL' },
  { name: 'an own code as its hash', file: `schroefmaatSettings = { SCHROEFMAAT_CODE_SHA256: "${meetsHash}" };\n`, code: /eigen code/, opens: 'MEETS' },
  { name: 'the published code as its hash', file: `schroefmaatSettings = { SCHROEFMAAT_CODE_SHA256: "${kraalHash}" };\n`, code: /standaardcode/, opens: 'KRAAL' },
  { name: 'an own code as its stretched hash', file: `schroefmaatSettings = { SCHROEFMAAT_CODE_SHA256: "${meetsStretched}" };\n`, code: /eigen code/, opens: 'MEETS' },
  { name: 'the published code as its stretched hash', file: `schroefmaatSettings = { SCHROEFMAAT_CODE_SHA256: "${kraalStretched.toUpperCase()}" };\n`, code: /standaardcode/, opens: 'KRAAL' },
  { name: 'no settings file', file: null, code: /standaardcode/, opens: 'KRAAL', note: /geen schroefmaat-config\.js/ },
];

test('every settings file gives the page something to show: the program, or a note', async () => {
  for (const { name, file, stops, code, opens, note } of settingsCases) {
    const missing = (request, response) => response.writeHead(404).end();
    const settings = await serveFolder(pageFolder, { 'schroefmaat-config.js': file === null ? missing : file });
    const page = await shared.browser.newPage();
    try {
      await page.goto(settings.url + 'index.html');
      await page.waitForFunction(() => 'exitStatus' in document.documentElement.dataset || schroefmaat.webPage.waitingForKey);
      if (stops) {
        assert.equal(await exitStatus(page), '2', name);
        assert.equal(await page.isVisible('#ended-text'), true, name);
        assert.match(await page.textContent('#ended-text'), stops, name);
        assert.doesNotMatch(await page.textContent('body'), /MOTOR|[0-9a-f]{64}/, name);
        assert.equal(await page.isVisible('#start-again'), false, name);
        assert.equal(await page.evaluate(() => schroefmaat.webPage.frames), 0, name);
      } else {
        assert.equal(await exitStatus(page), null, name);
        await openTeacherPanel(page, opens);
        assert.match(await page.textContent('#code-status'), code, name);
        assert.doesNotMatch(await page.textContent('body'), /MOTOR|KRAAL|[0-9a-f]{64}/i, name);
        if (note) assert.match(await page.textContent('#settings-note'), note, name);
      }
    } finally {
      await page.close();
      await settings.close();
    }
  }
});

test('the single file opens from a folder, and takes a reference file picked on the page', async () => {
  const path = join(scenarioFolder, 'measuring_first_page.replay');
  const scenario = readScenario(path);
  const replayed = replayScenario(scenario);
  await withPage(pathToFileURL(singleFilePage).href, async (page) => {
    assert.deepEqual(coloursOfCells(await canvasPixels(page), 2, 10, 28), new Set(['000000', 'ffff55']));
    // The panel says why the file beside the page cannot be read, and offers the picker.
    await openTeacherPanel(page);
    assert.match(await page.textContent('#reference-status'), /uit een map geopend \(file:\/\/\)\. Dan laat de browser haar geen bestanden naast de pagina lezen/);
    assert.equal(await page.isVisible('#reference-pick'), true);
    const reference = readFileSync(join(scenario.folder, 'meetschr.ves'));
    await page.setInputFiles('#reference-file', { name: 'maten.txt', mimeType: 'text/plain', buffer: reference });
    await page.waitForFunction(() => /maten\.txt/.test(document.getElementById('reference-status').textContent));
    // The panel has the keys until the picture takes them back.
    await page.focus('#screen');
    await playScenario(page, scenario, replayed);
  });
});

// What the idle page costs is measured by measure_page.mjs; here only what a slow machine
// cannot make worse: how often it draws and wakes.
test("the waiting page draws only when the blinking text blinks, and wakes only as the program's rule says", async () => {
  await withPage(shared.server.url + 'index.html', async (page) => {
    await page.waitForFunction(() => schroefmaat.webPage.waitingForKey);
    const before = await page.evaluate(() => ({ frames: schroefmaat.webPage.frames, waits: schroefmaat.webPage.waits, at: performance.now() }));
    await page.waitForTimeout(3000);
    const after = await page.evaluate(() => ({ frames: schroefmaat.webPage.frames, waits: schroefmaat.webPage.waits, at: performance.now() }));
    const seconds = (after.at - before.at) / 1000;
    // The menu's last line blinks: one frame per phase, where drawing at every poll of the
    // keyboard would make 60 a second.
    const phases = seconds / sharedConstants.blinkHalfPeriodSeconds;
    const frames = after.frames - before.frames;
    assert.ok(frames <= Math.ceil(phases) + 1, `${frames} frames in ${seconds.toFixed(1)} s`);
    // A few short polls once the picture settles; then asleep for a quiet poll's time, or
    // until the next phase, whichever comes first.
    const waits = after.waits - before.waits;
    const { pollsBeforeQuiet, quietPollSeconds } = sharedConstants;
    const mostWaits = pollsBeforeQuiet + Math.ceil(seconds / quietPollSeconds) + Math.ceil(phases) + 2;
    assert.ok(waits <= mostWaits, `${waits} wake-ups in ${seconds.toFixed(1)} s, at most ${mostWaits}`);
  });
});
