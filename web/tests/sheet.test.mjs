// The panel's overview workbook (klasoverzicht.xlsx): the desktop program's own cells, written
// by the script library the page loads only when the teacher asks for it, then kept for use
// without the network; LibreOffice opens it as it opens the desktop's (tests/results/sheet_checks.sh).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openPage, openTeacherPanel } from './support/browser.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { sharedConstants } from './support/shared_constants.mjs';
import { serveFolder } from './support/static_server.mjs';

const shared = sharedBrowser();
// The results of three lessons, the files sheet_checks.sh knows.
const fixtures = ['reading_results_code', 'measuring_lesson', 'pupil_name_letters'].map((name) => ({
  name: `${name}.csv`,
  mimeType: 'text/csv',
  buffer: readFileSync(join(projectRoot, 'tests', 'scenarios', name, 'expected_results.csv')),
}));
const lines = fixtures.reduce((sum, file) => sum + file.buffer.toString('utf8').split('\r\n').filter((line) => line !== '').length - 1, 0);

async function downloadedWorkbook(page) {
  await openTeacherPanel(page);
  await page.setInputFiles('#overview-files', fixtures);
  await page.waitForFunction(() => document.getElementById('overview-count').textContent !== '');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#overview-workbook')]);
  assert.equal(download.suggestedFilename(), sharedConstants.classOverviewSheetFile);
  return readFileSync(await download.path());
}

test('the panel downloads the overview workbook, its library loaded only then, and again offline', async (t) => {
  const server = await serveFolder(pageFolder);
  // Not in UTC, as a Dutch school is not: the library counts dates in UTC.
  const page = await openPage(shared.browser, server.url + 'index.html', { viewport: { width: 1024, height: 800 }, timezoneId: 'Europe/Amsterdam' });
  const scratch = mkdtempSync(join(tmpdir(), 'schroefmaat-sheet-'));
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await caches.keys()).some((name) => name.startsWith('schroefmaat-') && name !== 'schroefmaat-school'));
    const loaded = () => page.evaluate(() => performance.getEntriesByType('resource').some((entry) => entry.name.endsWith('/' + schroefmaatShared.sheetLibraryFile)));
    assert.equal(await loaded(), false);
    const workbook = await downloadedWorkbook(page);
    assert.equal(await loaded(), true);
    assert.deepEqual(workbook.subarray(0, 4), Buffer.from('PK\x03\x04', 'latin1'));
    assert.equal(await page.isHidden('#overview-workbook-note'), true);

    // With the server gone, the kept library makes it again.
    await server.close();
    await page.reload();
    await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0);
    assert.deepEqual((await downloadedWorkbook(page)).subarray(0, 4), workbook.subarray(0, 4));
    assert.deepEqual(page.problems, []);

    const path = join(scratch, sharedConstants.classOverviewSheetFile);
    writeFileSync(path, workbook);
    const checks = spawnSync('bash', [join(projectRoot, 'tests', 'results', 'sheet_checks.sh'), path, String(lines), 'Klasoverzicht schroefmaat'], { encoding: 'utf8' });
    if (checks.status === 77) {
      t.skip('no soffice');
      return;
    }
    assert.equal(checks.status, 0, checks.stdout + checks.stderr);
  } finally {
    await page.close();
    await server.close();
    rmSync(scratch, { recursive: true, force: true });
  }
});
