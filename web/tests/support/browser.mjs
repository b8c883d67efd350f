// Headless Chromium, the one found on PATH (or in CHROMIUM), driven by playwright-core, and
// what the tests need of the page.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export function chromiumPath() {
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

// extraArgs: more of Chromium's switches (a host name for this machine, say).
function launchOptions(extraArgs) {
  return {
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
      ...extraArgs,
    ],
  };
}

export function launchBrowser(extraArgs = []) {
  return chromium.launch(launchOptions(extraArgs));
}

// A browser session with a profile in this folder, as a pupil's browser keeps its cache and
// service workers from one session to the next; resolves to its one context.
export function launchBrowserSession(profileFolder, extraArgs = []) {
  return chromium.launchPersistentContext(profileFolder, { ...launchOptions(extraArgs), viewport: { width: 1024, height: 800 } });
}

// Opens the page and waits for its first frame; console errors make the test fail later.
export async function openPage(browser, url, options = { viewport: { width: 1024, height: 800 } }) {
  const page = await browser.newPage(options);
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  await page.goto(url);
  await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0);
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
    const rgba = schroefmaat.webPage.pictureRgba();
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return { width: schroefmaat.webPage.picture.width, height: schroefmaat.webPage.picture.height, data: btoa(text) };
  });
  return { width, height, rgb: Buffer.from(data, 'base64') };
}

// In the page: the keyboard key whose keydown the page itself reads as this key text.
function keyOfText(text) {
  const candidates = [text, ...Object.keys(schroefmaatShared.keyTexts)];
  return candidates.find((key) => schroefmaat.keyTextOf(new KeyboardEvent('keydown', { key })) === text) ?? null;
}

// A key text, as the replay driver reads it from a script, pressed on the page's keyboard.
// Tab is the browser's on the page (it moves the focus) and never reaches the program there:
// for the program it is as if it were not typed.
export async function pressKeyText(page, text) {
  if (text === '\t') return;
  const key = await page.evaluate(keyOfText, text);
  if (key === null) throw new Error(`no key of the page types ${JSON.stringify(text)}`);
  if (key !== text) await page.keyboard.press(key);
  else if (/^[ -~]$/.test(text)) await page.keyboard.type(text);
  // A letter the test keyboard's layout lacks comes as the keydown a layout with it gives.
  else await page.evaluate((letter) => document.activeElement.dispatchEvent(
    new KeyboardEvent('keydown', { key: letter, bubbles: true, cancelable: true })), text);
}

// Opens the teacher panel with the code (the published one unless the page's settings give
// another) and waits until it shows its contents.
export async function openTeacherPanel(page, code = 'KRAAL') {
  await page.click('#teacher-button');
  await page.fill('#teacher-code', code);
  await page.press('#teacher-code', 'Enter');
  await page.waitForSelector('#teacher-content', { state: 'visible' });
}
