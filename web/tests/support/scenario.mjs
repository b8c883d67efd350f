// A replay scenario run twice: by the replay driver on the headless backend, which takes a
// picture after every step, and on the page in Chromium with the same keys. A step ends, as
// in the driver, when the program asks for a key and finds none; then the cells that the
// step's expectations name must show on the canvas exactly the pixels of the driver's
// picture there.
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { readPng } from './png.mjs';
import { exitStatus, pressKeyText } from './browser.mjs';
import { replayDriver } from './paths.mjs';

const stepTimeout = 20000;  // only a guard: a page that is right matches long before

// The script's commands as the replay driver reads them (see its --steps).
function stepsOf(path) {
  return JSON.parse(execFileSync(replayDriver, ['--steps', path], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }));
}

// The driver's options that keep the machine's own school settings file out of a replay in
// the work folder.
function machineSettingsAside(work) {
  return ['--system-config', join(work, 'system-config')];
}

// { path, name, folder, env, commands, steps }: step 0 is the start, every command after which
// the program runs on begins the next.
export function readScenario(path) {
  const scenario = { path, name: basename(path, '.replay'), folder: join(dirname(path), basename(path, '.replay')), env: {}, commands: stepsOf(path), steps: [{ command: null, expects: [] }] };
  for (const line of readFileSync(path, 'utf8').split('\n')) {
    const env = /^# env: ([A-Z0-9_]+)=(.*)$/.exec(line);
    if (env) scenario.env[env[1]] = env[2];
    // The page keeps results in the browser's storage, where the driver writes a file.
    if (line.startsWith('# args:') && !/^# args: --results \S+$/.test(line)) throw new Error(`${path}: driver options have no counterpart on the page`);
  }
  for (const command of scenario.commands) {
    // The page has no way to stop where the program pauses on the clock.
    if (command.command === 'pause') throw new Error(`${path}: ${command.line} has no counterpart on the page`);
    if (command.runsOn) scenario.steps.push({ command, expects: [] });
    if (command.command === 'expect') scenario.steps.at(-1).expects.push(command);
  }
  return scenario;
}

// The replay driver's environment in a work folder, as ctest gives it: settings files only
// from the folder's config/ and config-dirs/ (a fixture brings them), none of the program's
// own variables from the caller's shell, and then the scenario's own.
export function driverEnvironment(work, variables = {}) {
  const inherited = Object.entries(process.env).filter(([name]) => !name.startsWith('SCHROEFMAAT_'));
  return { ...Object.fromEntries(inherited), XDG_CONFIG_HOME: join(work, 'config'), XDG_CONFIG_DIRS: join(work, 'config-dirs'), ...variables };
}

// Runs the scenario on the replay driver; returns the pictures of the steps and the exit
// status the program ended with (null if it did not end).
export function replayScenario(scenario) {
  const work = mkdtempSync(join(tmpdir(), `replay-${scenario.name}-`));
  try {
    return replayIn(work, scenario);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

function replayIn(work, scenario) {
  if (existsSync(scenario.folder)) cpSync(scenario.folder, work, { recursive: true });
  let step = 0;
  const script = [`shot step-${step}.png`];
  for (const command of scenario.commands) {
    if (command.command === 'shot') continue;
    script.push(command.line);
    if (command.runsOn) script.push(`shot step-${++step}.png`);
  }
  writeFileSync(join(work, 'steps.replay'), script.join('\n') + '\n');
  // A failed expectation makes the driver exit 1, and execFileSync throw with its output.
  const output = execFileSync(replayDriver, [...machineSettingsAside(work), 'steps.replay'], {
    cwd: work,
    env: driverEnvironment(work, scenario.env),
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const exits = [...output.matchAll(/^exit (\d+)$/gm)];
  return {
    pictures: scenario.steps.map((_, k) => readPng(join(work, `step-${k}.png`))),
    exitStatus: exits.length ? Number(exits.at(-1)[1]) : null,
  };
}

// The results the scenario expects (its folder's expected_results.csv), or null; each line
// without its date and time and computer name, which the page has of its own.
export function expectedResults(scenario) {
  const path = join(scenario.folder, 'expected_results.csv');
  return existsSync(path) ? withoutStampsAndNames(readFileSync(path, 'utf8')) : null;
}

// Without what differs between the page and the driver: the date and time, the offset from
// UTC, the account and the computer (the first five fields but the pupil's name, the fourth).
export function withoutStampsAndNames(csv) {
  const [header, ...lines] = csv.split('\r\n');
  const fields = (line) => {
    const found = [''];
    let quoted = false;
    for (const ch of line) {
      if (ch === '"') quoted = !quoted;
      if (ch === ';' && !quoted) found.push('');
      else found[found.length - 1] += ch;
    }
    return found;
  };
  return [header, ...lines.map((line) => (line === '' ? line : fields(line).filter((_, index) => index === 3 || index > 4).join(';')))].join('\r\n');
}

// The files the page is served with: the scenario's folder (its meetschr.ves) and its
// environment as the settings file.
export function servedFiles(scenario) {
  const files = {};
  const reference = join(scenario.folder, 'meetschr.ves');
  if (existsSync(reference)) files['meetschr.ves'] = readFileSync(reference);
  if (Object.keys(scenario.env).length) files['schroefmaat-config.js'] = `schroefmaatSettings = ${JSON.stringify(scenario.env)};\n`;
  return files;
}

function regionsOf(step, picture) {
  return step.expects.map(({ row, column, text, line }) => {
    const x = (column - 1) * 8;
    return { x, y: (row - 1) * 8, width: Math.min(text.length * 8, picture.width - x), height: 8, line };
  });
}

function expectedBytes(regions, picture) {
  const parts = [];
  for (const { x, y, width, height } of regions)
    for (let row = y; row < y + height; ++row)
      parts.push(picture.rgb.subarray((row * picture.width + x) * 3, (row * picture.width + x + width) * 3));
  return Buffer.concat(parts).toString('base64');
}

// In the page: whether the program has taken every key and asks for the next, or has ended.
export function programWaits() {
  const taken = schroefmaat.webPage.keys.length === 0 && schroefmaat.webPage.pointer.length === 0;
  return (taken && schroefmaat.webPage.waitingForKey) || 'exitStatus' in document.documentElement.dataset;
}

// A click at a pixel of the picture (of the size shown before it) as a mouse click, or with
// touch as a tap; wheel steps as the mouse wheel over the picture, 100 pixels a step.
export async function pointAt(page, command, picture, touch) {
  const box = await page.locator('#screen').boundingBox();
  if (command.command === 'wheel') {
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(0, -100 * command.steps);
    return;
  }
  // Touch points may be rounded to whole pixels: a point at the picture's edge stays on it.
  const inside = (start, size, at) => Math.min(start + size - 1, Math.max(start + 0.5, at));
  const x = inside(box.x, box.width, box.x + ((command.x + 0.5) * box.width) / picture.width);
  const y = inside(box.y, box.height, box.y + ((command.y + 0.5) * box.height) / picture.height);
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// In the page: whether the picture shows these pixels in these regions.
function canvasShows({ width, height, regions, expected }) {
  const picture = schroefmaat.webPage.picture;
  if (!picture || picture.width !== width || picture.height !== height) return false;
  const data = schroefmaat.webPage.pictureRgba();
  const bytes = atob(expected);
  let i = 0;
  for (const region of regions)
    for (let y = region.y; y < region.y + region.height; ++y)
      for (let x = region.x; x < region.x + region.width; ++x)
        for (let c = 0; c < 3; ++c) if (data[(y * width + x) * 4 + c] !== bytes.charCodeAt(i++)) return false;
  return true;
}

async function describeMismatch(page, regions, picture) {
  const wrong = [];
  for (const region of regions) {
    const shown = await page.evaluate(canvasShows, { width: picture.width, height: picture.height, regions: [region], expected: expectedBytes([region], picture) });
    if (!shown) wrong.push(region.line);
  }
  const shot = join(mkdtempSync(join(tmpdir(), 'page-')), 'canvas.png');
  const png = await page.evaluate(() => {
    const { width, height } = schroefmaat.webPage.picture;
    const canvas = Object.assign(document.createElement('canvas'), { width, height });
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(schroefmaat.webPage.pictureRgba()), width, height), 0, 0);
    return canvas.toDataURL('image/png');
  });
  writeFileSync(shot, Buffer.from(png.split(',')[1], 'base64'));
  return `${wrong.join('\n')}\n(the canvas: ${shot})`;
}

// Drives the page through the scenario; throws at the first step the canvas does not match.
// With lastStepOnly, the steps before the last are not compared (for a lesson whose questions
// follow from the clock, which the page cannot share with the driver). With touch, clicks are
// taps; pressKey(page, keyText) can stand in for the keyboard.
export async function playScenario(page, scenario, replayed, { lastStepOnly = false, touch = false, pressKey = pressKeyText } = {}) {
  for (const [k, step] of scenario.steps.entries()) {
    for (const key of step.command?.keys ?? []) await pressKey(page, key);
    if (step.command?.command === 'click' || step.command?.command === 'wheel') await pointAt(page, step.command, replayed.pictures[k - 1], touch);
    if (step.command?.command === 'wait') await page.waitForTimeout(step.command.ms);
    await page.waitForFunction(programWaits, null, { polling: 20, timeout: stepTimeout });
    if (lastStepOnly && k < scenario.steps.length - 1) continue;
    const picture = replayed.pictures[k];
    const regions = regionsOf(step, picture);
    const wanted = { width: picture.width, height: picture.height, regions, expected: expectedBytes(regions, picture) };
    try {
      await page.waitForFunction(canvasShows, wanted, { polling: 20, timeout: stepTimeout });
    } catch {
      throw new Error(`${scenario.name}, after ${step.command?.line ?? 'the start'}:\n${await describeMismatch(page, regions, picture)}`);
    }
  }
  if (replayed.exitStatus !== null)
    await page.waitForFunction((status) => document.documentElement.dataset.exitStatus === status, String(replayed.exitStatus), { timeout: stepTimeout });
  else if ((await exitStatus(page)) !== null) throw new Error(`${scenario.name}: the page ended, the driver did not`);
}

// What the replay driver hands a reader beside the picture at the scenario's end (its text
// command): { picture, lines, pointedControl }, the lines in reading order as the page gets
// them ({ row, column, text }), pointedControl null when no arrow chooses.
export function replayedText(scenario) {
  const work = mkdtempSync(join(tmpdir(), `replay-${scenario.name}-`));
  try {
    if (existsSync(scenario.folder)) cpSync(scenario.folder, work, { recursive: true });
    writeFileSync(join(work, 'steps.replay'), [...scenario.commands.map((command) => command.line), 'text'].join('\n') + '\n');
    const output = execFileSync(replayDriver, [...machineSettingsAside(work), 'steps.replay'], { cwd: work, env: driverEnvironment(work, scenario.env), encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    const lines = output.split('\n');
    const start = lines.findLastIndex((line) => /^(picture|text) \d+$/.test(line));
    const [kind, count] = lines[start].split(' ');
    const read = lines.slice(start + 1, start + 1 + Number(count)).map((line) => {
      const [, row, column, text] = /^(\d+) (\d+) (.*)$/.exec(line);
      return { row: Number(row), column: Number(column), text };
    });
    const arrow = /^arrow(?: (.*))?$/.exec(lines[start + 1 + Number(count)] ?? '');
    return { picture: kind === 'picture', lines: read, pointedControl: arrow ? (arrow[1] ?? '') : null };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
