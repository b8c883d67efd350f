// Headless Chromium, the one found on PATH (or in CHROMIUM), driven by playwright-core, and
// what the tests need of the page.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH: install it, or name it in CHROMIUM');
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // Without the sandbox only as root, where Chromium refuses to start with it.
    chromiumSandbox: process.getuid?.() !== 0,
    // This machine has no network: nothing in the background may try to reach one.
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// Opens the page and waits for its first frame; console errors make the test fail later.
export async function openPage(browser, url, options = { viewport: { width: 1024, height: 800 } }) {
  const page = await browser.newPage(options);
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  await page.goto(url);
  await page.waitForFunction(() => typeof webPage === 'object' && webPage.frames > 0);
  return page;
}

// The exit status that the page shows once the program has ended, or null.
export function exitStatus(page) {
  return page.evaluate(() => document.documentElement.dataset.exitStatus ?? null);
}

// The picture as the program drew it, at the mode's size: { width, height, rgb } (three bytes
// a pixel). The canvas shows it scaled to the page.
export async function canvasPixels(page) {
  const { width, height, data } = await page.evaluate(() => {
    const rgba = webPage.pictureRgba();
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return { width: webPage.picture.width, height: webPage.picture.height, data: btoa(text) };
  });
  return { width, height, rgb: Buffer.from(data, 'base64') };
}

// Replay key words as key presses on the page: the same names as the replay driver's.
const keyNames = {
  SPACE: 'Space', RETURN: 'Enter', UP: 'ArrowUp', DOWN: 'ArrowDown', LEFT: 'ArrowLeft',
  RIGHT: 'ArrowRight', BACKSPACE: 'Backspace', ESC: 'Escape', TAB: 'Tab', HOME: 'Home',
  END: 'End', PGUP: 'PageUp', PGDN: 'PageDown', INS: 'Insert', DEL: 'Delete',
};

// A key word with its repeat count: "UP*3" is UP three times.
export function repeatedKey(word) {
  const repeat = /^(.*)\*(\d+)$/.exec(word);
  return repeat ? { key: repeat[1], times: Number(repeat[2]) } : { key: word, times: 1 };
}

export async function pressReplayKey(page, word) {
  const { key, times } = repeatedKey(word);
  for (let n = times; n > 0; --n) {
    if (key.startsWith('"')) await page.keyboard.type(JSON.parse(key));
    else if (/^F([1-9]|10)$/.test(key)) await page.keyboard.press(key);
    else if (Object.hasOwn(keyNames, key)) await page.keyboard.press(keyNames[key]);
    else throw new Error(`unknown replay key ${word}`);
  }
}
