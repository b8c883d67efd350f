// A screen reader on the page: Debian's Orca in a desktop session of its own (Xvfb, a
// session bus and the accessibility bus), with Chromium in a window on that display. What
// Orca speaks is read from its debug log, as it hands each utterance over; keys are typed
// on the display itself (xdotool), so Orca sees them first, as a pupil's keys.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumPath } from './browser.mjs';

const programs = ['/usr/bin/orca', '/usr/libexec/at-spi-bus-launcher', '/usr/bin/Xvfb', '/usr/bin/dbus-daemon', '/usr/bin/xdotool'];

// Why the session cannot run here, or null.
export function screenReaderMissing() {
  const missing = programs.filter((path) => !existsSync(path));
  return missing.length ? `not installed: ${missing.join(', ')}` : null;
}

// Resolves with the first chunk a child writes to one of its streams.
const firstOutput = (stream) => new Promise((resolve) => stream.once('data', (data) => resolve(data.toString().trim())));

// Orca as its launcher starts it, but for two things: its log goes out a line at a time, so
// a test can wait for an utterance instead of for time, and an Orca of another session on
// this machine (its launcher looks for any process of the name) does not keep it from
// starting on this session's own buses.
function orcaOfThisSession(logFile) {
  return `import builtins, runpy, sys
opened = builtins.open
builtins.open = lambda f, m='r', b=-1, *a, **k: opened(f, m, 1 if f == ${JSON.stringify(logFile)} else b, *a, **k)
sys.argv = ['orca', '--debug-file', ${JSON.stringify(logFile)}]
launcher = runpy.run_path('/usr/bin/orca', run_name='orca_launcher')
launcher['main'].__globals__['otherOrcas'] = lambda: []
sys.exit(launcher['main']())`;
}

// The utterances in a debug log, in order (one may span lines).
function utterancesOf(log) {
  return log
    .split(/^(?=\d\d:\d\d:\d\d\.\d+ - )/m)
    .filter((entry) => entry.includes('SPEECH OUTPUT: '))
    .map((entry) => entry.replace(/^[^]*?SPEECH OUTPUT: '/, '').replace(/'\s*(\{[^]*)?$/, '').replace(/\s*\n\s*/g, '\n').trim());
}

// Ends a child of the session; one that does not end on being asked is made to.
async function ended(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exit = new Promise((resolve) => child.once('exit', resolve));
  child.kill();
  const forced = setTimeout(() => child.kill('SIGKILL'), 3000);
  await exit;
  clearTimeout(forced);
}

// Starts the session; resolves to { page, spoken(), waitForSpeech(test, since), typeKeys(keys), close() }.
export async function openScreenReaderSession(url) {
  const home = mkdtempSync(join(tmpdir(), 'screen-reader-'));
  const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, 'config'), XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'), XDG_RUNTIME_DIR: home };
  const children = [];
  const start = (program, args, stdio = 'ignore') => {
    const child = spawn(program, args, { env, stdio });
    children.push(child);
    return child;
  };
  const logFile = join(home, 'orca.log');
  const spoken = () => (existsSync(logFile) ? utterancesOf(readFileSync(logFile, 'utf8')) : []);
  // Guards only: on a loaded machine Orca may take some seconds to start or to speak.
  const waitFor = async (found, what, timeout = 30000) => {
    const deadline = Date.now() + timeout;
    for (;;) {
      const value = found();
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`${what}; Orca said: ${JSON.stringify(spoken().slice(-12))}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  let browser;
  const close = async () => {
    await browser?.close();
    for (const child of children.reverse()) await ended(child);
    rmSync(home, { recursive: true, force: true });
  };
  try {
    const display = start('/usr/bin/Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], ['ignore', 'ignore', 'ignore', 'pipe']);
    env.DISPLAY = ':' + (await firstOutput(display.stdio[3]));
    const bus = start('/usr/bin/dbus-daemon', ['--session', '--nofork', '--print-address=1'], ['ignore', 'pipe', 'ignore']);
    env.DBUS_SESSION_BUS_ADDRESS = await firstOutput(bus.stdout);
    start('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately']);
    start('/usr/bin/python3', ['-c', orcaOfThisSession(logFile)]);
    await waitFor(() => spoken().length > 0, 'Orca did not start');
    browser = await chromium.launch({
      executablePath: chromiumPath(),
      headless: false,
      env,
      chromiumSandbox: process.getuid?.() !== 0,
      args: ['--force-renderer-accessibility', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    const page = await browser.newPage({ viewport: { width: 1024, height: 700 } });
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push(String(error)));
    await page.goto(url);
    await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0);
    return {
      page,
      spoken,
      // The first utterance from index since on that passes test; its index and text.
      waitForSpeech: (test, since, what) =>
        waitFor(() => {
          const all = spoken();
          const at = all.findIndex((text, index) => index >= since && test(text));
          return at >= 0 ? { at, text: all[at] } : null;
        }, `never said: ${what}`),
      typeKeys: (...keys) => execFileSync('/usr/bin/xdotool', ['key', '--delay', '80', ...keys], { env }),
      close,
    };
  } catch (error) {
    await close();
    throw error;
  }
}
