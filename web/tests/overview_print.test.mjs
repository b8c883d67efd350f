// The desktop program's class overview, printed on A4 by Chromium: no page holds a single row
// of a table (a table's first two and last two rows stay together). Each row's first cell
// gets a link of its own before printing, so the PDF says on which page each row landed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir, userInfo } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { execFileSync } from 'node:child_process';
import { projectRoot, replayDriver } from './support/paths.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';

const shared = sharedBrowser();
const desktopProgram = join(dirname(replayDriver), 'schroefmaat');

// A class folder of count lesson-3 lines, each of its own pupil: a scenario's line, renamed,
// in a file of this account's with its lines (the overview counts them as its owner's only).
function classFolder(folder, count) {
  const [header, line] = readFileSync(join(projectRoot, 'tests', 'scenarios', 'pupil_name_letters', 'expected_results.csv'), 'utf8').split('\r\n');
  const fields = line.split(';');
  const lines = Array.from({ length: count }, (_, k) => {
    const own = [...fields];
    own[0] = `2026-09-01 10:${String(Math.floor(k / 60)).padStart(2, '0')}:${String(k % 60).padStart(2, '0')}`;
    own[2] = userInfo().username;
    own[3] = `Leerling ${String(k).padStart(3, '0')}`;
    return own.join(';');
  });
  mkdirSync(join(folder, 'klas'), { recursive: true });
  writeFileSync(join(folder, 'klas', 'klas.csv'), [header, ...lines, ''].join('\r\n'));
}

// Per page of the PDF, the rows on it as [table, row]: from the pages' link annotations.
function rowsPerPage(pdf) {
  const text = pdf.toString('latin1');
  const rowOf = new Map();
  for (const found of text.matchAll(/(\d+) 0 obj\n<<\/Type \/Annot[\s\S]*?\/URI \(https:\/\/t(\d+)\.r(\d+)\/\)/g))
    rowOf.set(found[1], [Number(found[2]), Number(found[3])]);
  return [...text.matchAll(/<<\/Type \/Page\n([\s\S]*?)\/Parent/g)].map((page) => {
    const annotations = /\/Annots \[([^\]]*)\]/.exec(page[1]);
    return (annotations ? annotations[1] : '').split(' R').map((reference) => reference.trim().split(' ')[0])
      .filter((number) => rowOf.has(number)).map((number) => rowOf.get(number));
  });
}

test('a printed overview never leaves one row of a table alone on a page', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'schroefmaat-print-'));
  const page = await shared.browser.newPage();
  try {
    const lone = [];
    let broken = 0;  // tables split over pages: without them the test would prove nothing
    // Enough class sizes that a page break falls before each row position of a page.
    for (let count = 2; count <= 70; ++count) {
      classFolder(folder, count);
      execFileSync(desktopProgram, ['--overzicht', 'klas/'], { cwd: folder, env: { PATH: process.env.PATH, HOME: folder, XDG_CONFIG_HOME: join(folder, 'none'), XDG_CONFIG_DIRS: join(folder, 'none') }, stdio: 'ignore' });
      await page.goto(pathToFileURL(join(folder, 'klasoverzicht.html')).href);
      await page.evaluate(() => document.querySelectorAll('table').forEach((table, t) => table.querySelectorAll('tbody tr').forEach((row, r) => {
        const link = Object.assign(document.createElement('a'), { href: `https://t${t}.r${r}/`, textContent: '.' });
        row.cells[0].append(link);
      })));
      const pages = rowsPerPage(await page.pdf({ format: 'A4', preferCSSPageSize: true }));
      const tables = new Map();
      pages.forEach((rows, number) => {
        for (const [table] of rows) tables.set(`${table}@${number}`, (tables.get(`${table}@${number}`) ?? 0) + 1);
      });
      for (const [where, rows] of tables) if (rows < 2) lone.push(`${count} lines: table ${where.replace('@', ' alone on page ')}`);
      if (new Set([...tables.keys()].filter((key) => key.startsWith('1@'))).size > 1) ++broken;
    }
    assert.deepEqual(lone, []);
    assert.ok(broken > 20, `only ${broken} overviews had a table over two pages`);
  } finally {
    await page.close();
    rmSync(folder, { recursive: true, force: true });
  }
});
