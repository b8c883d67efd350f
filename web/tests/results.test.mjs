// The results the page keeps in the browser, in the teacher panel: counted, downloaded as the
// desktop program's file byte for byte, and cleared.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { openPage, openTeacherPanel } from './support/browser.mjs';
import { pageFolder } from './support/paths.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';

const shared = sharedBrowser(pageFolder);

test('the panel downloads the kept lines as a UTF-8 CSV with its byte-order mark, and clears them', async () => {
  const page = await openPage(shared.browser, shared.server.url + 'index.html');
  const count = () => page.textContent('#results-count');
  await openTeacherPanel(page);
  assert.equal(await count(), 'Nog geen resultaten bewaard.');
  assert.equal(await page.isDisabled('#results-download'), true);
  await page.click('#teacher-button');

  // As the program hands them over.
  const header = '\uFEFFDatum en tijd;Computer;Les\r\n';
  const lines = ['2026-09-01T10:00:00;browser;2\r\n', '2026-09-01T10:05:00;browser;3;é\r\n'];
  await page.evaluate(({ header, lines }) => {
    for (const line of lines) resultsStore.append(header, line);
  }, { header, lines });
  await openTeacherPanel(page);
  assert.equal(await count(), '2 resultaten bewaard.');

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#results-download')]);
  assert.equal(download.suggestedFilename(), 'resultaten.csv');
  const bytes = readFileSync(await download.path());
  assert.deepEqual(bytes, Buffer.from(header + lines.join(''), 'utf8'));
  assert.deepEqual(bytes.subarray(0, 3), Buffer.from([0xef, 0xbb, 0xbf]));

  // Clearing asks first; no keeps them.
  page.once('dialog', (dialog) => dialog.dismiss());
  await page.click('#results-clear');
  assert.equal(await count(), '2 resultaten bewaard.');
  page.once('dialog', (dialog) => dialog.accept());
  await page.click('#results-clear');
  assert.equal(await count(), 'Nog geen resultaten bewaard.');
  assert.equal(await page.evaluate(() => resultsStore.text()), '');
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a line the full storage cannot keep is said in the panel and comes in the download at once', async () => {
  const context = await shared.browser.newContext();
  await context.addInitScript(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(String(error)));
  await page.goto(shared.server.url + 'index.html');
  await page.waitForFunction(() => typeof webPage === 'object' && webPage.frames > 0);
  const header = '\uFEFFDatum en tijd;Computer;Les\r\n';
  const line = '2026-09-01T10:00:00;browser;2\r\n';
  await page.evaluate(({ header, line }) => resultsStore.append(header, line), { header, line });
  assert.equal(await page.getAttribute('#teacher-button', 'class'), 'attention');
  await openTeacherPanel(page);
  assert.match(await page.textContent('#results-unkept'), /^1 resultaat kon de browser niet bewaren \(de opslag is vol/);
  assert.equal(await page.textContent('#results-count'), 'Nog geen resultaten bewaard.');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#results-download')]);
  assert.deepEqual(readFileSync(await download.path()), Buffer.from(header + line, 'utf8'));
  assert.deepEqual(page.problems, []);
  await context.close();
});

// The class overview in the panel is the desktop program's own, compiled in: the lines kept
// here and the files picked, each line once, what is no results file named, nothing run.
test('the panel shows the class overview of its own results and the files picked', async () => {
  const page = await openPage(shared.browser, shared.server.url + 'index.html');
  const fixture = (name) => readFileSync(new URL(`../../tests/scenarios/${name}/expected_results.csv`, import.meta.url), 'utf8');
  const [header, ...kept] = fixture('measuring_lesson').replace(/^\uFEFF/, '').split('\r\n');
  await page.evaluate(({ header, kept }) => {
    for (const line of kept.filter((line) => line !== '')) resultsStore.append('\uFEFF' + header + '\r\n', line + '\r\n');
  }, { header, kept });
  await openTeacherPanel(page);
  await page.setInputFiles('#overview-files', [
    { name: 'van Jan.csv', mimeType: 'text/csv', buffer: Buffer.from(fixture('pupil_name')) },
    { name: 'kopie.csv', mimeType: 'text/csv', buffer: Buffer.from(fixture('measuring_lesson')) },
    { name: '<img src=x onerror=alert(1)>.csv', mimeType: 'text/csv', buffer: Buffer.from('Naam;Klas\r\nJan;2b\r\n') },
  ]);
  // The files are read in the background: the count says when.
  await page.waitForFunction(() => document.getElementById('overview-count').textContent !== '');
  assert.equal(await page.textContent('#overview-count'), '3 bestanden erbij gekozen.');
  const [overview] = await Promise.all([page.waitForEvent('popup'), page.click('#overview-show')]);
  await overview.waitForLoadState();
  const text = await overview.textContent('body');
  assert.match(text, /3 resultaten uit 4 bestanden \(2 dubbel, eenmaal geteld\)/);
  assert.match(text, /Les 3: afwijking van de referentie per maat/);
  assert.match(text, /=de Vries; Jan,3a/);
  assert.match(text, /<img src=x onerror=alert\(1\)>\.csv: de eerste regel is niet de kop/);
  assert.equal(await overview.locator('img').count(), 0);
  assert.deepEqual(page.problems, []);
  await overview.close();
  await page.close();
});

// A picked file is judged by its size before a byte is read; one too large or unreadable is
// named in the panel, and the rest still counts.
test('the panel names a picked file too large or unreadable, without reading it', async () => {
  const page = await openPage(shared.browser, shared.server.url + 'index.html');
  await openTeacherPanel(page);
  const said = await page.evaluate(async () => {
    let read = false;
    const large = { name: 'groot.csv', size: schroefmaatShared.resultsFileMaxBytes + 1, arrayBuffer: () => { read = true; } };
    const broken = {
      name: 'weg.csv', size: 10, arrayBuffer: () => Promise.reject(new DOMException('gone', 'NotReadableError')),
    };
    const good = new File(['\uFEFFDatum en tijd;Computer;Les\r\n'], 'goed.csv');
    await classOverview.add([large, broken, good]);
    return { text: document.getElementById('overview-count').textContent, read, files: classOverview.files.length };
  });
  assert.equal(said.text, '1 bestand erbij gekozen. Niet meegeteld: groot.csv (groter dan 64 MiB), weg.csv (kan niet gelezen worden).');
  assert.equal(said.read, false);
  assert.equal(said.files, 1);
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Lines kept under the previous header are set aside, never continued under the new one.
test('the store sets lines of an older header aside before the first line of the new one', async () => {
  const page = await openPage(shared.browser, shared.server.url + 'index.html');
  const kept = await page.evaluate(() => {
    localStorage.setItem(resultsStore.key, 'Datum en tijd;Computer;Les\r\n2026-09-01T10:00:00;browser;2\r\n');
    resultsStore.append('\uFEFFDatum en tijd;Tijdzone;Les\r\n', '2026-09-02 10:00:00;UTC+02:00;3\r\n');
    const aside = Object.keys(localStorage).filter((key) => key.startsWith(resultsStore.key + '-oud-'));
    return { text: resultsStore.text(), aside: aside.map((key) => localStorage.getItem(key)) };
  });
  assert.equal(kept.text, '\uFEFFDatum en tijd;Tijdzone;Les\r\n2026-09-02 10:00:00;UTC+02:00;3\r\n');
  assert.deepEqual(kept.aside, ['Datum en tijd;Computer;Les\r\n2026-09-01T10:00:00;browser;2\r\n']);
  await page.close();
});
