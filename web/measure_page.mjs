// Prints what the page costs, side by side with bare pages made for the comparison, in one
// run of headless Chromium: the sizes of the build; the CPU time of all Chromium processes,
// and of the page's own main thread, while the menu blinks (against a bare 640x200 canvas
// that blinks one text row at the same rate) and while a lesson page waits (against an
// empty page); the time from a key to the paint that shows it (against a bare page that
// paints on a key); one check of the teacher's code in its slow form, by Web Crypto (against
// a bare deriveBits) and by the compiled fallback; and the time from
// navigation to the first picture, cold (a browser profile that has never seen the page) and
// warm (loaded again, its service worker in place), against a bare page that draws one
// canvas picture. With --load only the sizes and the load times. Not a test: the figures
// depend on the machine. Uses the same builds as the tests (tests/support/paths.mjs).
import { pbkdf2Sync } from 'node:crypto';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage } from './tests/support/browser.mjs';
import { pageFolder, singleFilePage, webBuild } from './tests/support/paths.mjs';
import { serveFolder } from './tests/support/static_server.mjs';
import { sharedConstants } from './tests/support/shared_constants.mjs';

// Chromium does work of its own now and then (compiling, collecting, a worker's end): each
// idle figure is the median of a few windows, after the page has settled.
const settleSeconds = 5;
const idleWindows = 3;
const windowSeconds = 10;
const keyPresses = 64;
const loads = 11;  // of each kind, the page's and the bare page's taking turns: the median counts
const viewport = { width: 1366, height: 768 };
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function printSizes() {
  console.log(`sizes (${webBuild}):`);
  const files = (folder) => readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? files(join(folder, entry.name)) : [join(folder, entry.name)]);
  for (const path of [...files(pageFolder), singleFilePage]) {
    const bytes = readFileSync(path);
    console.log(`  ${path.slice(webBuild.length + 1).padEnd(32)} ${kib(statSync(path).size).padStart(9)}  (${kib(gzipSync(bytes).length)} gzipped)`);
  }
}

// The program's WebAssembly in bytes, as the server sends it uncompressed.
function programBytes() {
  const name = readdirSync(pageFolder).find((file) => file.endsWith('.wasm'));
  return statSync(join(pageFolder, name)).size;
}

// The bare pages, served beside the page. The canvas has the page's size on the screen, so
// that the browser's share of the work (compositing it) is the same.
const bareCanvas = `
  html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }
  canvas { position: absolute; left: 190px; top: 28px; width: 986px; height: 740px; image-rendering: pixelated; }`;
const barePages = {
  'empty.html': '<!doctype html><title>empty</title>',
  // One row of text blinking at the menu's rate: a phase change every 1 / 3.8 s.
  'blinking.html': `<!doctype html><title>blinking</title><style>${bareCanvas}</style><canvas width="640" height="200"></canvas>
    <script>
      const context = document.querySelector('canvas').getContext('2d');
      context.font = '8px monospace';
      let on = true;
      function blink() {
        context.fillStyle = '#000';
        context.fillRect(0, 184, 640, 8);
        if (on) {
          context.fillStyle = '#5f5';
          context.fillText('Druk 1, 2, 3 of 4.', 400, 191);
        }
        on = !on;
        setTimeout(blink, 1000 / 3.8);
      }
      blink();
    </script>`,
  // One picture, drawn as soon as the page runs: 640x200 pixels put on the canvas.
  'picture.html': `<!doctype html><title>picture</title><style>${bareCanvas}</style><canvas width="640" height="200"></canvas>
    <script>
      const context = document.querySelector('canvas').getContext('2d', { alpha: false });
      const pixels = new ImageData(640, 200);
      for (let i = 0; i < pixels.data.length; i += 4) pixels.data.set(i % 2560 < 1280 ? [255, 255, 85, 255] : [0, 0, 0, 255], i);
      context.putImageData(pixels, 0, 0);
      window.pictureDrawn = true;
    </script>`,
  // Paints a row on every key, as directly as a page can.
  'keys.html': `<!doctype html><title>keys</title><style>${bareCanvas}</style><canvas width="640" height="200"></canvas>
    <script>
      const context = document.querySelector('canvas').getContext('2d');
      let row = 0;
      addEventListener('keydown', (event) => {
        event.preventDefault();
        context.fillStyle = '#000';
        context.fillRect(0, row * 8, 640, 8);
        row = (row + 1) % 25;
        context.fillStyle = '#fff';
        context.fillRect(0, row * 8, 640, 8);
        measured.painted();
      });
    </script>`,
};

// In a page: when the last key came, and when the browser first painted after a change of
// the picture that followed it. A page calls measured.painted() when it has drawn a change.
// (The page's program may draw before this clock hears of the key: its key listener comes
// first and the program runs as soon as that listener returns.)
function installKeyClock() {
  window.measured = {
    keyAt: 0,
    paintAt: 0,
    painted() {
      requestAnimationFrame(() => {
        if (this.paintAt < this.keyAt) this.paintAt = performance.now();
      });
    },
  };
  addEventListener('keydown', (event) => {
    measured.keyAt = event.timeStamp;
  }, true);
  const webPage = typeof schroefmaat === 'object' ? schroefmaat.webPage : undefined;
  if (webPage) {
    const shown = webPage.shown.bind(webPage);
    webPage.shown = (...picture) => {
      shown(...picture);
      measured.painted();
    };
  }
}

// CPU seconds of a process and all its descendants, from the nanosecond counters of their
// threads in /proc (the tick counters are too coarse for a page that sleeps).
function treeCpuSeconds(rootPid) {
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // ended meanwhile
    }
  }
  let total = 0;
  for (const pid of parents.keys()) {
    let p = pid;
    while (p > 1 && p !== rootPid) p = parents.get(p) ?? 0;
    if (p !== rootPid) continue;
    try {
      for (const thread of readdirSync(`/proc/${pid}/task`))
        total += Number(readFileSync(`/proc/${pid}/task/${thread}/schedstat`, 'utf8').split(' ')[0]) / 1e9;
    } catch {
      // ended meanwhile
    }
  }
  return total;
}

function browserPid() {
  // The Chromium that playwright started is the child of this process with its profile.
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (parent === process.pid && readFileSync(`/proc/${entry}/cmdline`, 'utf8').includes('playwright')) return Number(entry);
    } catch {
      // ended meanwhile
    }
  }
  throw new Error('cannot find the Chromium process');
}

// Percent of a core that all Chromium processes use while the page sits (all), and that the
// page's own main thread keeps busy with its tasks (page), each the median of the windows.
async function idleShare(page) {
  const pid = browserPid();
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await page.waitForTimeout(settleSeconds * 1000);
  const all = [];
  const own = [];
  for (let window = 0; window < idleWindows; ++window) {
    const [cpu0, busy0, wall0] = [treeCpuSeconds(pid), await busy(), Date.now()];
    await page.waitForTimeout(windowSeconds * 1000);
    const seconds = (Date.now() - wall0) / 1000;
    all.push((100 * (treeCpuSeconds(pid) - cpu0)) / seconds);
    own.push((100 * ((await busy()) - busy0)) / seconds);
  }
  await session.detach();
  const median = (shares) => shares.sort((a, b) => a - b)[idleWindows >> 1];
  return { all: median(all), page: median(own) };
}

// Milliseconds from each key event to the paint after its change.
async function keyToPaint(page, keys) {
  const times = [];
  for (const key of keys) {
    await page.keyboard.press(key);
    await page.waitForFunction(() => measured.paintAt > measured.keyAt, null, { polling: 50 });
    times.push(await page.evaluate(() => measured.paintAt - measured.keyAt));
    await page.waitForTimeout(150);
  }
  return times;
}

function medianAndMax(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return { median: sorted[sorted.length >> 1], max: sorted.at(-1) };
}

// In a page, from its start: the time since navigation at the first animation frame that
// shows a picture (the page's first frame from its program, the bare page's one drawing).
function installPictureClock() {
  const look = () => {
    if (window.pictureDrawn || (typeof schroefmaat === 'object' && schroefmaat.webPage?.frames > 0)) window.firstPictureAt = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// Milliseconds to the first picture of each address, the median of the loads: { cold, warm }
// each. The addresses take turns, so that a machine busier for a while slows each alike.
async function firstPictures(browser, urls) {
  const cold = urls.map(() => []);
  const warm = urls.map(() => []);
  for (let load = 0; load < loads * urls.length; ++load) {
    const which = load % urls.length;
    const url = urls[which];
    const context = await browser.newContext({ viewport });
    await context.addInitScript(installPictureClock);
    const page = await context.newPage();
    const timeOf = async () => {
      await page.waitForFunction(() => window.firstPictureAt !== undefined);
      return page.evaluate(() => window.firstPictureAt);
    };
    await page.goto(url);
    cold[which].push(await timeOf());
    await page.evaluate(async () => {
      if (await navigator.serviceWorker.getRegistration()) await navigator.serviceWorker.ready;
    });
    // A second load fills the code caches as a pupil's second visit finds them.
    await page.reload();
    await timeOf();
    await page.reload();
    warm[which].push(await timeOf());
    await context.close();
  }
  const median = (times) => [...times].sort((a, b) => a - b)[times.length >> 1];
  return urls.map((_, which) => ({ cold: median(cold[which]), warm: median(warm[which]) }));
}

async function bare(browser, server, name) {
  const page = await browser.newPage({ viewport });
  await page.goto(server.url + name);
  return page;
}

// Milliseconds of one check of the teacher's code in the page, at the rounds the program
// puts in a new hash. The page checks once at its start whether the published code is in
// force: its start with a hash of the most rounds a setting may ask, against its start with
// the code itself, gives that check, scaled to the rounds of a new hash. Over 127.0.0.1 the
// page has Web Crypto; under a host name over plain http it has its compiled PBKDF2 only.
// The bare anchor: Web Crypto's deriveBits called directly in a page, for the same rounds.
const codeRounds = sharedConstants.codeHashRounds;
const mostRounds = sharedConstants.mostCodeHashRounds;
async function codeCheckMs(browser, url) {
  const salt = Buffer.alloc(16, 7);
  const stretched = `pbkdf2-sha256:${mostRounds}:${salt.toString('hex')}:${pbkdf2Sync('KRAAL', salt, mostRounds, 32, 'sha256').toString('hex')}`;
  const startMs = async (setting) => {
    const times = [];
    for (let run = 0; run < 3; ++run) {
      const server = await serveFolder(pageFolder, { 'schroefmaat-config.js': `schroefmaatSettings = { ${setting} };\n` });
      const page = await browser.newPage({ viewport });
      const start = Date.now();
      await page.goto(url(server) + 'index.html');
      await page.waitForFunction(() => schroefmaat.webPage.waitingForKey, null, { polling: 10 });
      times.push(Date.now() - start);
      await page.close();
      await server.close();
    }
    return times.sort((a, b) => a - b)[1];
  };
  const plain = await startMs('SCHROEFMAAT_CODE: "KRAAL"');
  return ((await startMs(`SCHROEFMAAT_CODE_SHA256: "${stretched}"`)) - plain) * codeRounds / mostRounds;
}

async function bareDeriveBitsMs(browser, server) {
  const page = await bare(browser, server, 'empty.html');
  const ms = await page.evaluate(async (rounds) => {
    const key = await crypto.subtle.importKey('raw', new TextEncoder().encode('KRAAL'), 'PBKDF2', false, ['deriveBits']);
    const times = [];
    for (let run = 0; run < 5; ++run) {
      const start = performance.now();
      await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: new Uint8Array(16), iterations: rounds }, key, 256);
      times.push(performance.now() - start);
    }
    return times.sort((a, b) => a - b)[2];
  }, codeRounds);
  await page.close();
  return ms;
}

printSizes();
const reference = readFileSync(new URL('tests/scenarios/measuring_first_page/meetschr.ves', import.meta.url));
const server = await serveFolder(pageFolder, { 'meetschr.ves': reference, ...barePages });
// A host name over plain http: no secure context, so no Web Crypto.
const browser = await launchBrowser(['--host-resolver-rules=MAP schroefmaat.test 127.0.0.1']);
const rows = [];
const wasmBytes = programBytes();
const wasmTarget = 800000;
rows.push(["the program's WebAssembly", `${wasmBytes} bytes`, '', '', `under ${wasmTarget}: ${wasmBytes < wasmTarget ? 'met' : 'NOT met'}`]);
const loadOnly = process.argv.includes('--load');
try {
  const [pageLoad, bareLoad] = await firstPictures(browser, [server.url + 'index.html', server.url + 'picture.html']);
  for (const [kind, target] of [['cold', 2.5], ['warm', 3]]) {
    const times = `${(pageLoad[kind] / bareLoad[kind]).toFixed(2)}x`;
    rows.push([`navigation to the first picture, ${kind}, median of ${loads}`, `${pageLoad[kind].toFixed(0)} ms`, 'bare page drawing one picture',
      `${bareLoad[kind].toFixed(0)} ms`, `within ${target}x: ${pageLoad[kind] <= target * bareLoad[kind] ? 'met' : 'NOT met'} (${times})`]);
  }
  if (!loadOnly) await idleAndKeys(browser, server, rows);
} finally {
  await browser.close();
  await server.close();
}

async function idleAndKeys(browser, server, rows) {
  let page = await bare(browser, server, 'empty.html');
  const empty = await idleShare(page);
  await page.close();

  page = await bare(browser, server, 'blinking.html');
  const bareBlinking = await idleShare(page);
  await page.close();

  page = await openPage(browser, server.url + 'index.html', { viewport });
  const menu = await idleShare(page);
  await page.keyboard.press('3');
  await page.waitForFunction(() => schroefmaat.webPage.keys.length === 0 && schroefmaat.webPage.waitingForKey && schroefmaat.webPage.picture.height === 200);
  const still = await idleShare(page);
  // The page and the bare page take turns, a few keys each, so that both meet the same
  // load of the machine. Up and down move the arrow of lesson 3's first page, so every press
  // changes the picture.
  await page.evaluate(installKeyClock);
  const barePage = await bare(browser, server, 'keys.html');
  await barePage.evaluate(installKeyClock);
  const pageTimes = [];
  const bareTimes = [];
  const turn = ['ArrowUp', 'ArrowDown', 'ArrowUp', 'ArrowDown', 'ArrowUp', 'ArrowDown', 'ArrowUp', 'ArrowDown'];
  for (let round = 0; round < keyPresses / turn.length; ++round) {
    pageTimes.push(...(await keyToPaint(page, turn)));
    bareTimes.push(...(await keyToPaint(barePage, turn)));
  }
  const pageKeys = medianAndMax(pageTimes);
  const bareKeys = medianAndMax(bareTimes);
  await barePage.close();
  await page.close();

  const check = await codeCheckMs(browser, (served) => served.url);
  const bareCheck = await bareDeriveBitsMs(browser, server);
  const compiledCheck = await codeCheckMs(browser, (served) => served.url.replace('127.0.0.1', 'schroefmaat.test'));

  const percent = (value) => `${value.toFixed(2)} % of a core`;
  const ms = ({ median, max }) => `${median.toFixed(1)} ms (max ${max.toFixed(1)})`;
  rows.push(['idle, the menu (its last line blinks)', percent(menu.all), 'bare blinking canvas', percent(bareBlinking.all),
    `within 1.5x: ${menu.all <= 1.5 * bareBlinking.all ? 'met' : 'NOT met'} (${(menu.all / bareBlinking.all).toFixed(2)}x)`]);
  rows.push(['idle, the menu: its main thread busy', percent(menu.page), 'bare blinking canvas', percent(bareBlinking.page),
    `under 50 % of a core: ${menu.page < 50 ? 'met' : 'NOT met'}`]);
  rows.push(["idle, lesson 3's first page", percent(still.all), 'empty page', percent(empty.all),
    `within +0.3: ${still.all <= empty.all + 0.3 ? 'met' : 'NOT met'} (${(still.all - empty.all >= 0 ? '+' : '') + (still.all - empty.all).toFixed(2)})`]);
  rows.push([`key to paint, median of ${keyPresses}`, ms(pageKeys), 'bare page painting on a key', ms(bareKeys),
    `within 1.5x: ${pageKeys.median <= 1.5 * bareKeys.median ? 'met' : 'NOT met'} (${(pageKeys.median / bareKeys.median).toFixed(2)}x)`]);
  rows.push([`one check of the teacher's code, Web Crypto (${codeRounds} rounds)`, `${check.toFixed(0)} ms`,
    'bare deriveBits, same rounds', `${bareCheck.toFixed(0)} ms`,
    `within 1.2x: ${check <= 1.2 * bareCheck ? 'met' : 'NOT met'} (${(check / bareCheck).toFixed(2)}x)`]);
  rows.push([`the same, compiled fallback (plain http under a host name)`, `${compiledCheck.toFixed(0)} ms`, '', '',
    `under 1 s: ${compiledCheck < 1000 ? 'met' : 'NOT met'}`]);
}
console.log(`\nidle: all Chromium processes, the median of ${idleWindows} windows of ${windowSeconds} s, window ${viewport.width}x${viewport.height}:`);
console.log('| what | the page | against | bare | target |');
console.log('| --- | --- | --- | --- | --- |');
for (const row of rows) console.log(`| ${row.join(' | ')} |`);
