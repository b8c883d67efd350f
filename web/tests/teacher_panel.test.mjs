// The teacher's panel: closed for pupils, and showing at once what lesson 3 will read from
// the reference file, whether it was served beside the page or picked on it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { openPage, openTeacherPanel } from './support/browser.mjs';
import { pageFolder, projectRoot, replayDriver } from './support/paths.mjs';
import { driverEnvironment, playScenario, readScenario, replayScenario } from './support/scenario.mjs';
import { pageEngines } from './support/engines.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';

const tenSizes = readFileSync(join(projectRoot, 'web', 'tests', 'scenarios', 'measuring_first_page', 'meetschr.ves'));
// Padded past 64 KiB after its ten sizes, so that only its size is wrong.
const tooLarge = Buffer.concat([tenSizes, Buffer.alloc(70000 - tenSizes.length, ' ')]);

for (const engine of pageEngines) {
  describe(engine.name, { skip: engine.absent ?? false }, () => {
    const shared = sharedBrowser(undefined, engine);

    async function withServedPage(files, run, options) {
      const server = await serveFolder(pageFolder, files);
      const page = await openPage(shared.browser, server.url + 'index.html', options);
      try {
        await page.waitForFunction(() => schroefmaat.teacherPanel.reference !== null);
        await run(page);
        assert.deepEqual(page.problems, []);
      } finally {
        await page.close();
        await server.close();
      }
    }

    const shownSizes = (page) => page.$$eval('#reference-sizes li', (items) => items.map((item) => item.textContent));
    const shownFault = (page) => page.textContent('#reference-fault');

    test('the panel opens with the teacher\'s code only; before it, and after closing, it holds nothing secret', async () => {
      await withServedPage({ 'meetschr.ves': tenSizes, 'schroefmaat-config.js': 'schroefmaatSettings = { SCHROEFMAAT_CODE: "MOTOR" };\n' }, async (page) => {
        const secretsShown = () => page.evaluate(() => ({
          sizes: document.querySelectorAll('#reference-sizes li').length,
          text: document.getElementById('teacher-panel').textContent,
          content: !document.getElementById('teacher-content').hidden,
        }));
        assert.equal(await page.isVisible('#teacher-panel'), false);
        assert.equal(await page.isVisible('h1'), true);
        assert.equal(await page.isVisible('#help'), true);
        assert.equal(await page.getAttribute('#teacher-button', 'aria-expanded'), 'false');
        await page.click('#teacher-button');
        assert.equal(await page.isVisible('#teacher-code'), true);
        // Wrong codes: the published one, a near miss, too long, nothing.
        for (const wrong of ['KRAAL', 'MOTOS', 'MOTORMOTOR', '']) {
          await page.fill('#teacher-code', wrong);
          await page.press('#teacher-code', 'Enter');
          assert.equal(await page.isVisible('#teacher-code-wrong'), true, wrong);
          const shown = await secretsShown();
          assert.equal(shown.sizes, 0, wrong);
          assert.equal(shown.content, false, wrong);
          assert.doesNotMatch(shown.text, /24\.85|resultaten bewaard|bij de pagina is geladen/, wrong);
          assert.equal(await page.isEnabled('#results-clear'), false, wrong);
        }
        // The code is taken as the lessons take it: small letters too.
        await page.fill('#teacher-code', 'motor');
        await page.press('#teacher-code', 'Enter');
        await page.waitForSelector('#teacher-content', { state: 'visible' });
        assert.equal(await page.inputValue('#teacher-code'), '');
        assert.match(await page.textContent('#reference-status'), /meetschr\.ves bij de pagina is geladen/);
        assert.deepEqual(await shownSizes(page), ['24.85 mm', '24.85 mm', '24.85 mm', '24.85 mm', '9.85 mm', '24.85 mm', '.6 mm', '24.85 mm', '24.85 mm', '24.85 mm']);
        assert.match(await page.textContent('#code-status'), /eigen code/);
        assert.match(await page.textContent('#results-count'), /Nog geen resultaten bewaard/);
        assert.doesNotMatch(await page.textContent('body'), /MOTOR/);
        // Closed, it is locked again, and the keys are the program's at once.
        await page.click('#teacher-button');
        assert.equal(await page.isVisible('#teacher-panel'), false);
        assert.equal((await secretsShown()).sizes, 0);
        assert.doesNotMatch((await secretsShown()).text, /24\.85|resultaten bewaard/);
        await page.keyboard.press('3');
        await page.waitForFunction(() => schroefmaat.webPage.picture.height === 200 && schroefmaat.webPage.waitingForKey);
        await page.click('#teacher-button');
        assert.equal(await page.isVisible('#teacher-content'), false);
      });
    });

    test('a picked file that lesson 3 cannot read is shown at once, with the reason', async () => {
      await withServedPage({ 'meetschr.ves': tenSizes }, async (page) => {
        await openTeacherPanel(page);
        // Nine numbers: the reading runs past the end of the file.
        await page.setInputFiles('#reference-file', { name: 'negen.txt', mimeType: 'text/plain', buffer: Buffer.from('1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n') });
        await page.waitForFunction(() => /negen\.txt/.test(document.getElementById('reference-status').textContent));
        assert.match(await shownFault(page), /Input past end of file/);
        assert.equal(await page.isVisible('#reference-sizes'), false);
        assert.equal(await page.getAttribute('#teacher-button', 'class'), 'attention');
        await page.setInputFiles('#reference-file', { name: 'goed.txt', mimeType: 'text/plain', buffer: tenSizes });
        await page.waitForFunction(() => /goed\.txt/.test(document.getElementById('reference-status').textContent));
        assert.equal(await page.isVisible('#reference-fault'), false);
        assert.equal((await shownSizes(page)).length, 10);
      });
    });

    test('a file lesson 3 reads but the teacher may want to look at is shown with its notes, unmarked', async () => {
      await withServedPage({ 'meetschr.ves': tenSizes }, async (page) => {
        await openTeacherPanel(page);
        const file = 'Diameter (mm)\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n60\r\n';
        await page.setInputFiles('#reference-file', { name: 'kop.txt', mimeType: 'text/plain', buffer: Buffer.from(file) });
        await page.waitForFunction(() => /kop\.txt/.test(document.getElementById('reference-status').textContent));
        assert.equal((await shownSizes(page)).length, 10);
        assert.equal(await shownFault(page),
          'Let op: Regel 1 heeft geen cijfer en is als kopregel overgeslagen: "Diameter (mm)".\n' +
          'Let op: Maat 10 (regel 11) is 60 mm: meer dan de schroefmaten van de les meten (tot 50 mm).');
        assert.equal(await page.evaluate(() => schroefmaat.teacherPanel.needs.has('reference')), false);
        // A unit against a size and a size of 0 shift nothing: read, with a note each.
        await page.setInputFiles('#reference-file', { name: 'nul.txt', mimeType: 'text/plain', buffer: Buffer.from('0\r\n11.97mm\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n') });
        await page.waitForFunction(() => /nul\.txt/.test(document.getElementById('reference-status').textContent));
        assert.equal((await shownSizes(page)).length, 10);
        assert.equal(await shownFault(page),
          'Let op: Maat 1 (regel 1) is 0 mm: 0 of minder, zo\'n maat heeft geen as.\n' +
          'Let op: Maat 2 (regel 2) is "11.97mm": les 3 leest alleen het getal ervan, 11.97 mm.');
        assert.equal(await page.evaluate(() => schroefmaat.teacherPanel.needs.has('reference')), false);
        // A size the lesson would have taken as 0 is named as written.
        await page.setInputFiles('#reference-file', { name: 'eenheid.txt', mimeType: 'text/plain', buffer: Buffer.from('11,97 mm\r\n') });
        await page.waitForFunction(() => /eenheid\.txt/.test(document.getElementById('reference-status').textContent));
        assert.match(await shownFault(page), /^Les 3 leest dit bestand niet: Regel 1: "11,97 mm" heeft iets achter de maat\n/);
        assert.equal(await page.isVisible('#reference-sizes'), false);
      });
    });

    test('a reference file over 64 KiB is refused by its size, unread, in the words of the desktop program', async (t) => {
      // The desktop program's report of that file, from the replay driver.
      const folder = mkdtempSync(join(tmpdir(), 'too-large-'));
      t.after(() => rmSync(folder, { recursive: true, force: true }));
      const script = join(folder, 'too_large.replay');
      writeFileSync(script, 'keys "3"\n');
      writeFileSync(join(folder, 'meetschr.ves'), tooLarge);
      const scenario = { ...readScenario(script), folder };
      const report = execFileSync(replayDriver, [], { cwd: folder, env: driverEnvironment(folder), input: 'keys "3"\nscreen\n', encoding: 'utf8' }).split('\n')[4];
      assert.match(report, /^Bestand te groot: 70000 bytes, hoogstens 65536/);
      scenario.steps[1].expects.push({ row: 2, column: 1, text: report.trimEnd(), line: 'the report of the file' });
      const replayed = replayScenario(scenario);

      await withServedPage({ 'meetschr.ves': tooLarge }, async (page) => {
        await openTeacherPanel(page);
        assert.match(await shownFault(page), /Bestand te groot: 70000 bytes, hoogstens 65536/);
      });
      await withServedPage({}, async (page) => {
        await openTeacherPanel(page);
        await page.setInputFiles('#reference-file', { name: 'meetschr.ves', mimeType: 'text/plain', buffer: tooLarge });
        await page.waitForFunction(() => /Gekozen/.test(document.getElementById('reference-status').textContent));
        assert.match(await shownFault(page), /Bestand te groot: 70000 bytes, hoogstens 65536/);
        // The panel has the keys until the picture takes them back.
        await page.focus('#screen');
        await playScenario(page, scenario, replayed);
      });
      // Each pick is judged by its own size, after a large one served or picked.
      await withServedPage({ 'meetschr.ves': tooLarge }, async (page) => {
        await openTeacherPanel(page);
        for (const [name, buffer] of [['groot.ves', tooLarge], ['goed.ves', tenSizes]]) {
          await page.setInputFiles('#reference-file', { name, mimeType: 'text/plain', buffer });
          await page.waitForFunction((name) => document.getElementById('reference-status').textContent.includes(name), name);
        }
        assert.equal(await page.isVisible('#reference-fault'), false);
        assert.equal((await shownSizes(page)).length, 10);
      });
    });

    test('a huge reference file costs the page nothing: it is judged by its size alone', async (t) => {
      // A sparse file of 3 GB: reading it would take the page's memory and seconds.
      const folder = mkdtempSync(join(tmpdir(), 'huge-'));
      t.after(() => rmSync(folder, { recursive: true, force: true }));
      const huge = join(folder, 'meetschr.ves');
      execFileSync('truncate', ['-s', '3G', huge]);
      // A server that announces as much and sends a little, then nothing more.
      const announceHuge = (request, response) => {
        response.writeHead(200, { 'Content-Length': String(3 * 2 ** 30) });
        response.write(Buffer.alloc(1024, '1'));
      };
      await withServedPage({ 'meetschr.ves': announceHuge }, async (page) => {
        await openTeacherPanel(page);
        assert.match(await shownFault(page), /Bestand te groot: 3221225472 bytes/);
        await page.setInputFiles('#reference-file', huge);
        await page.waitForFunction(() => /Gekozen/.test(document.getElementById('reference-status').textContent), null, { timeout: 2000 });
        assert.match(await shownFault(page), /Bestand te groot: 3221225472 bytes/);
        assert.ok((await page.evaluate(() => HEAPU8.length)) < 64 * 2 ** 20, 'the program took the file into its memory');
      });
    });

    test('a picked file stays in force across loads until the teacher takes it away; the panel says which file counts', async () => {
      const nineSizes = Buffer.from('1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n');
      await withServedPage({ 'meetschr.ves': nineSizes }, async (page) => {
        await openTeacherPanel(page);
        assert.match(await page.textContent('#reference-status'), /meetschr\.ves bij de pagina is geladen/);
        assert.equal(await page.isVisible('#reference-forget'), false);
        await page.setInputFiles('#reference-file', { name: 'klas2b.ves', mimeType: 'text/plain', buffer: tenSizes });
        await page.waitForFunction(() => /klas2b\.ves/.test(document.getElementById('reference-status').textContent));
        for (const load of ['reload', 'a new page of the same browser']) {
          if (load === 'reload') await page.reload();
          else await page.goto(page.url());
          await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0 && schroefmaat.teacherPanel.reference !== null);
          await openTeacherPanel(page);
          assert.match(await page.textContent('#reference-status'), /Gekozen meetbestand: klas2b\.ves\. Het blijft in deze browser bewaard/, load);
          assert.equal((await shownSizes(page)).length, 10, load);
          await page.click('#teacher-button');
        }
        await openTeacherPanel(page);
        await page.click('#reference-forget');
        await page.waitForFunction(() => /bij de pagina is geladen/.test(document.getElementById('reference-status').textContent));
        assert.match(await shownFault(page), /Input past end of file/);
        assert.equal(await page.isVisible('#reference-forget'), false);
        await page.reload();
        await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.teacherPanel.reference !== null);
        await openTeacherPanel(page);
        assert.match(await page.textContent('#reference-status'), /meetschr\.ves bij de pagina is geladen/);
      });
    });
  });
}
