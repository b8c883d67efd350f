// The teacher's panel makes the settings without a terminal: from a code typed twice, the
// lines of schroefmaat --code-hash and whole settings files, in the single file opened from
// a folder as the Debian package installs it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pbkdf2Sync } from 'node:crypto';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { spawnSync } from 'node:child_process';
import vm from 'node:vm';
import { openPage } from './support/browser.mjs';
import { replayDriver, singleFilePage } from './support/paths.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';

const shared = sharedBrowser();
const desktopProgram = join(dirname(replayDriver), 'schroefmaat');

async function withMaker(run) {
  const page = await openPage(shared.browser, pathToFileURL(singleFilePage).href, {
    viewport: { width: 1024, height: 800 },
    acceptDownloads: true,
  });
  try {
    await page.waitForFunction(() => runtimeInitialized);
    await page.click('#teacher-button');
    await run(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
  }
}

async function make(page, { code, again, reference = '', results = '', final = false, pupilName = false }) {
  await page.fill('#maker-code', code);
  await page.fill('#maker-code-again', again);
  await page.fill('#maker-reference', reference);
  await page.fill('#maker-results', results);
  await page.setChecked('#maker-final', final);
  await page.setChecked('#maker-pupil-name', pupilName);
  await page.click('#maker-make');
}

async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return { name: download.suggestedFilename(), text: readFileSync(await download.path(), 'utf8') };
}

// The stretched form, worked out apart from the program.
function isHashOf(hash, capitals) {
  const [form, rounds, salt, digest] = hash.split(':');
  assert.equal(form, 'pbkdf2-sha256');
  return pbkdf2Sync(capitals, Buffer.from(salt, 'hex'), Number(rounds), 32, 'sha256').toString('hex') === digest;
}

test('a code typed twice gives the lines of --code-hash and settings files the program and the page read', async () => {
  await withMaker(async (page) => {
    await make(page, { code: 'motor', again: 'MOTOR', reference: '/srv/techniek/meetschr.ves', results: 'uit', final: true });
    await page.waitForSelector('#maker-made:not([hidden])');
    const settingsLine = await page.textContent('#maker-settings-line');
    const hash = settingsLine.replace(/^leraarscode-sha256 = /, '');
    assert.notEqual(hash, settingsLine);
    assert.ok(isHashOf(hash, 'MOTOR'));
    assert.equal(await page.textContent('#maker-page-line'), `SCHROEFMAAT_CODE_SHA256: "${hash}",`);
    // Nothing of the code is left on the page.
    assert.equal(await page.inputValue('#maker-code'), '');
    assert.equal(await page.inputValue('#maker-code-again'), '');
    assert.doesNotMatch(await page.textContent('body'), /motor/i);

    const pageFile = await downloaded(page, '#maker-download-page');
    assert.equal(pageFile.name, 'schroefmaat-config.js');
    const context = {};
    vm.runInNewContext(pageFile.text, context);
    assert.deepEqual({ ...context.schroefmaatSettings }, { SCHROEFMAAT_CODE_SHA256: hash });

    // The desktop program, started as a pupil would, reads the school's file as made.
    const settingsFile = await downloaded(page, '#maker-download-settings');
    assert.equal(settingsFile.name, 'schroefmaat.conf');
    const folder = mkdtempSync(join(tmpdir(), 'schroefmaat-maker-'));
    try {
      mkdirSync(join(folder, 'etc', 'schroefmaat'), { recursive: true });
      const conf = join(folder, 'etc', 'schroefmaat', 'schroefmaat.conf');
      writeFileSync(conf, settingsFile.text);
      const check = spawnSync(desktopProgram, ['--check'], {
        encoding: 'utf8',
        env: { PATH: process.env.PATH, HOME: folder, XDG_CONFIG_HOME: join(folder, 'none'), XDG_CONFIG_DIRS: join(folder, 'etc'), SCHROEFMAAT_CODE: 'KRAAL' },
      });
      assert.match(check.stdout, new RegExp(`Leraarscode: eigen code \\(uit ${conf}, regel \\d+; vastgezet door de school\\)`));
      assert.match(check.stdout, /Resultaten: worden niet bewaard \(uit .*; vastgezet door de school\)/);
      assert.match(check.stdout, /Meetbestand: \/srv\/techniek\/meetschr\.ves \(uit .*; vastgezet door de school\)/);
      assert.match(check.stdout, /Genegeerd, want vastgezet door de school: de omgevingsvariabele SCHROEFMAAT_CODE/);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

test('a class as the guide sets it up: a class folder and the name asked, and --check passes', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'schroefmaat-maker-'));
  try {
    const classFolder = join(folder, 'techniek', 'klas-2b') + '/';
    const reference = join(folder, 'techniek', 'meetschr.ves');
    mkdirSync(classFolder, { recursive: true });
    writeFileSync(reference, '11,97\n9,98\n17,96\n12,02\n17,98\n22,05\n6,02\n5,01\n24,85\n28,95\n');
    await withMaker(async (page) => {
      assert.match(await page.getAttribute('#maker-results', 'placeholder'), /klas-2b\/ \(een klassenmap\)/);
      await make(page, { code: 'MOTOR', again: 'MOTOR', reference, results: classFolder, final: true, pupilName: true });
      await page.waitForSelector('#maker-made:not([hidden])');
      const context = {};
      vm.runInNewContext((await downloaded(page, '#maker-download-page')).text, context);
      assert.equal(context.schroefmaatSettings.SCHROEFMAAT_LEERLINGNAAM, 'ja');
      const settingsFile = await downloaded(page, '#maker-download-settings');
      mkdirSync(join(folder, 'etc', 'schroefmaat'), { recursive: true });
      writeFileSync(join(folder, 'etc', 'schroefmaat', 'schroefmaat.conf'), settingsFile.text);
    });
    const check = spawnSync(desktopProgram, ['--check'], {
      encoding: 'utf8',
      env: { PATH: process.env.PATH, HOME: folder, XDG_CONFIG_HOME: join(folder, 'none'), XDG_CONFIG_DIRS: join(folder, 'etc') },
    });
    assert.equal(check.status, 0, check.stdout + check.stderr);
    assert.match(check.stdout, /Resultaten: elke account een eigen bestand in de map .*klas-2b\/ \(uit .*; vastgezet door de school\)/);
    assert.match(check.stdout, /Naam van de leerling vragen: ja \(uit .*; vastgezet door de school\)/);
    assert.match(check.stdout, /In orde: les 3 kan beginnen\.\n$/);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('codes that differ or are no code make nothing, and a new try replaces what was made', async () => {
  await withMaker(async (page) => {
    await make(page, { code: 'MOTOR', again: 'BOUTS' });
    assert.match(await page.textContent('#maker-fault'), /niet gelijk/);
    assert.equal(await page.isVisible('#maker-made'), false);
    await make(page, { code: 'MOTOREN', again: 'MOTOREN' });
    assert.match(await page.textContent('#maker-fault'), /vijf letters/);
    assert.doesNotMatch(await page.textContent('body'), /MOTOR|BOUTS/);
    await make(page, { code: 'BOUTS', again: 'bouts' });
    await page.waitForSelector('#maker-made:not([hidden])');
    assert.equal(await page.isVisible('#maker-fault'), false);
    assert.ok(isHashOf((await page.textContent('#maker-settings-line')).split(' = ')[1], 'BOUTS'));
  });
});
