// Prints what the page costs: the sizes of the build, the CPU time of the waiting page in
// headless Chromium, and the time from a key press to the frame that shows it. Not a test:
// the figures depend on the machine. Uses the same builds as the tests (tests/support/paths.mjs).
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openPage } from './tests/support/browser.mjs';
import { pageFolder, singleFilePage, webBuild } from './tests/support/paths.mjs';
import { serveFolder } from './tests/support/static_server.mjs';

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function printSizes() {
  console.log(`sizes (${webBuild}):`);
  for (const path of [...readdirSync(pageFolder).map((name) => join(pageFolder, name)), singleFilePage]) {
    const bytes = readFileSync(path);
    console.log(`  ${path.slice(webBuild.length + 1).padEnd(32)} ${kib(statSync(path).size).padStart(9)}  (${kib(gzipSync(bytes).length)} gzipped)`);
  }
}

// CPU seconds of a process and all its descendants, from /proc.
function treeCpuSeconds(rootPid) {
  const parents = new Map();
  const cpu = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / 100);
    } catch {
      // ended meanwhile
    }
  }
  let total = 0;
  for (const [pid, seconds] of cpu) {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) {
      if (p === rootPid) {
        total += seconds;
        break;
      }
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

async function measureIdle(page, label, seconds) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const mainThread = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const pid = browserPid();
  await page.waitForTimeout(1000);
  const [thread0, tree0, frames0, wall0] = [await mainThread(), treeCpuSeconds(pid), await page.evaluate(() => webPage.frames), Date.now()];
  await page.waitForTimeout(seconds * 1000);
  const [thread1, tree1, frames1, wall1] = [await mainThread(), treeCpuSeconds(pid), await page.evaluate(() => webPage.frames), Date.now()];
  const wall = (wall1 - wall0) / 1000;
  console.log(`idle at ${label} over ${wall.toFixed(1)} s: page main thread ${((100 * (thread1 - thread0)) / wall).toFixed(2)}% of a core, ` +
    `all Chromium processes ${((100 * (tree1 - tree0)) / wall).toFixed(2)}%, ${((frames1 - frames0) / wall).toFixed(1)} frames/s`);
}

// From the key event's time stamp to the present of its frame, and to the next animation
// frame after that (when the browser paints it).
async function measureLatency(page, keys) {
  await page.evaluate(() => {
    addEventListener('keydown', (event) => { window.lastKeyAt = event.timeStamp; }, true);
  });
  const presented = [];
  const painted = [];
  for (const key of keys) {
    const before = await page.evaluate(() => webPage.frames);
    await page.keyboard.press(key);
    const times = await page.evaluate(async (framesBefore) => {
      while (webPage.frames === framesBefore) await new Promise((resolve) => setTimeout(resolve, 1));
      const paintAt = await new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
      return { present: webPage.lastFrameAt - window.lastKeyAt, paint: paintAt - window.lastKeyAt };
    }, before);
    presented.push(times.present);
    painted.push(times.paint);
    await page.waitForTimeout(100);
  }
  const describe = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return `median ${sorted[sorted.length >> 1].toFixed(1)} ms, max ${sorted.at(-1).toFixed(1)} ms`;
  };
  console.log(`key to frame over ${keys.length} presses: present ${describe(presented)}; next paint ${describe(painted)}`);
}

printSizes();
const reference = readFileSync(new URL('tests/scenarios/measuring_first_page/meetschr.ves', import.meta.url));
const server = await serveFolder(pageFolder, { 'meetschr.ves': reference });
const browser = await launchBrowser();
try {
  // What Chromium itself uses with an empty page, to set the figures of the page against.
  const empty = await browser.newPage();
  const pid = browserPid();
  await empty.waitForTimeout(3000);  // past the start-up of the browser
  const [tree0, wall0] = [treeCpuSeconds(pid), Date.now()];
  await empty.waitForTimeout(10000);
  console.log(`an empty page: all Chromium processes ${((100 * (treeCpuSeconds(pid) - tree0)) / ((Date.now() - wall0) / 1000)).toFixed(2)}% of a core`);
  await empty.close();

  const page = await openPage(browser, server.url + 'index.html');
  await measureIdle(page, 'the menu (its last line blinks)', 10);
  await page.keyboard.press('3');
  await page.waitForFunction(() => webPage.keys.length === 0 && webPage.waitingForKey);
  await measureIdle(page, "lesson 3's first page", 10);
  // Up and down move the arrow of lesson 3's first page, so every press changes the picture.
  await measureLatency(page, Array.from({ length: 40 }, (_, i) => (i % 2 ? 'ArrowDown' : 'ArrowUp')));
} finally {
  await browser.close();
  await server.close();
}
