// Headless Firefox ESR (Debian's firefox-esr, or the one named in FIREFOX), driven over
// WebDriver BiDi by puppeteer-core, behind the part of playwright-core's interface that the
// page tests use, so that the same tests run in both engines.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

function firefoxPath() {
  if (process.env.FIREFOX) return process.env.FIREFOX;
  try {
    return execFileSync('which', ['firefox-esr'], { encoding: 'utf8' }).trim();
  } catch {
    return null;
  }
}

// Why Firefox cannot run here, or null.
export const firefoxAbsent = firefoxPath() === null || !existsSync(firefoxPath())
  ? 'firefox-esr is not installed (tools/install_deps.sh --test installs it)' : null;

// In the page: the state of an element as playwright-core's isVisible and waitForSelector
// mean it: 'detached', 'visible' (a box with room, not hidden) or 'hidden'.
function selectorState(selector) {
  const element = document.querySelector(selector);
  if (!element) return 'detached';
  const box = element.getBoundingClientRect();
  return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden' ? 'visible' : 'hidden';
}

class FirefoxPage {
  constructor(page, context) {
    this.page = page;
    this.owner = context;
    this.uploads = [];  // the folders of files picked, kept while the page may read them
    this.keyboard = page.keyboard;
    this.mouse = {
      move: (x, y) => page.mouse.move(x, y),
      click: (x, y) => page.mouse.click(x, y),
      wheel: (deltaX, deltaY) => page.mouse.wheel({ deltaX, deltaY }),
    };
    this.touchscreen = page.touchscreen;
  }

  on(event, listener) {
    this.page.on(event, listener);
  }

  context() {
    return this.owner;
  }

  url() {
    return this.page.url();
  }

  goto(url) {
    return this.page.goto(url);
  }

  reload() {
    return this.page.reload();
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  // Polls as playwright-core does: on every animation frame, or every so many milliseconds.
  async waitForFunction(fn, arg, { polling = 'raf', timeout = 30000 } = {}) {
    return this.page.waitForFunction(fn, { polling, timeout }, arg);
  }

  waitForTimeout(milliseconds) {
    return new Promise((resolve) => setTimeout(resolve, milliseconds));
  }

  async waitForSelector(selector, { state = 'visible' } = {}) {
    const wanted = { attached: ['visible', 'hidden'], detached: ['detached'], visible: ['visible'], hidden: ['hidden', 'detached'] }[state];
    await this.page.waitForFunction(`${JSON.stringify(wanted)}.includes((${selectorState})(${JSON.stringify(selector)}))`, { polling: 'raf' });
  }

  async isVisible(selector) {
    return (await this.page.evaluate(selectorState, selector)) === 'visible';
  }

  textContent(selector) {
    return this.page.$eval(selector, (element) => element.textContent);
  }

  getAttribute(selector, name) {
    return this.page.$eval(selector, (element, attribute) => element.getAttribute(attribute), name);
  }

  isEnabled(selector) {
    return this.page.$eval(selector, (element) => !element.disabled);
  }

  inputValue(selector) {
    return this.page.$eval(selector, (element) => element.value);
  }

  $$eval(selector, fn) {
    return this.page.$$eval(selector, fn);
  }

  click(selector) {
    return this.page.click(selector);
  }

  focus(selector) {
    return this.page.focus(selector);
  }

  // As playwright-core: the field's text replaced, with the events typing gives.
  async fill(selector, text) {
    await this.page.$eval(selector, (element) => {
      element.value = '';
    });
    await this.page.type(selector, text);
  }

  async press(selector, key) {
    await this.page.focus(selector);
    await this.page.keyboard.press(key);
  }

  locator(selector) {
    return { boundingBox: async () => (await this.page.$(selector)).boundingBox() };
  }

  // A path, or { name, buffer } written to a scratch folder under its name first.
  async setInputFiles(selector, file) {
    const field = await this.page.$(selector);
    if (typeof file === 'string') {
      await field.uploadFile(file);
      return;
    }
    // Firefox reads a picked file when the page does, not when it is picked: the file stays
    // until the page is closed.
    const folder = mkdtempSync(join(tmpdir(), 'upload-'));
    this.uploads.push(folder);
    writeFileSync(join(folder, file.name), file.buffer);
    await field.uploadFile(join(folder, file.name));
  }

  async close() {
    await this.page.close();
    for (const folder of this.uploads.splice(0)) rmSync(folder, { recursive: true, force: true });
  }
}

class FirefoxContext {
  constructor(context, options) {
    this.context = context;
    this.options = options;
  }

  async newPage() {
    const page = await this.context.newPage();
    const { viewport = { width: 1280, height: 720 }, deviceScaleFactor = 1 } = this.options;
    await page.setViewport({ ...viewport, deviceScaleFactor });
    return new FirefoxPage(page, this);
  }

  close() {
    return this.context.close();
  }
}

class FirefoxBrowser {
  constructor(browser) {
    this.browser = browser;
  }

  async newContext(options = {}) {
    return new FirefoxContext(await this.browser.createBrowserContext(), options);
  }

  // A page in a context of its own, closed with it, as playwright-core's browser.newPage.
  async newPage(options = {}) {
    const context = await this.newContext(options);
    const page = await context.newPage();
    const close = page.close.bind(page);
    page.close = async () => {
      await close();
      await context.close();
    };
    return page;
  }

  close() {
    return this.browser.close();
  }
}

// hosts: names that this machine answers for, as a school's host name.
function launchOptions(hosts, more = {}) {
  return {
    browser: 'firefox',
    executablePath: firefoxPath(),
    headless: true,
    extraPrefsFirefox: {
      // This machine has no network: nothing in the background may try to reach one.
      'app.update.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'extensions.update.enabled': false,
      'network.dns.localDomains': hosts.join(','),
    },
    ...more,
  };
}

export async function launchFirefox(hosts = []) {
  return new FirefoxBrowser(await puppeteer.launch(launchOptions(hosts)));
}

// A browser session with a profile in this folder, as a pupil's browser keeps its cache and
// service workers from one session to the next, as playwright-core's persistent context.
export async function launchFirefoxSession(profileFolder, hosts = []) {
  const browser = await puppeteer.launch(launchOptions(hosts, { userDataDir: profileFolder }));
  const context = browser.defaultBrowserContext();
  const pages = new Map();  // puppeteer-core's page: ours
  const listeners = [];     // [event, listener] for every page of the session
  const session = {
    pages: () => [...pages.values()],
    newPage: async () => wrap(await context.newPage()),
    on: (event, listener) => {
      listeners.push([event, listener]);
      for (const page of pages.keys()) page.on(event, listener);
    },
    close: () => browser.close(),
  };
  async function wrap(page) {
    await page.setViewport({ width: 1024, height: 800 });
    for (const [event, listener] of listeners) page.on(event, listener);
    pages.set(page, new FirefoxPage(page, session));
    return pages.get(page);
  }
  for (const page of await context.pages()) await wrap(page);
  return session;
}
