// The page for a pupil with only a keyboard or a screen reader: the screen's text beside the
// picture, the controls in reach of Tab with a visible focus, contrast, 200 % zoom, and what
// axe-core and Chromium's accessibility tree make of it all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openPage, openTeacherPanel } from './support/browser.mjs';
import { accessibleTexts, axeViolations } from './support/accessibility.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { playScenario, readScenario, replayScenario, replayedText } from './support/scenario.mjs';
import { sharedBrowser } from './support/shared_browser.mjs';
import { serveFolder } from './support/static_server.mjs';

const scenarioFolder = join(projectRoot, 'web', 'tests', 'scenarios');
const tenSizes = readFileSync(join(scenarioFolder, 'measuring_first_page', 'meetschr.ves'));

const shared = sharedBrowser();

async function withPage(run, options) {
  const server = await serveFolder(pageFolder, { 'meetschr.ves': tenSizes });
  const page = await openPage(shared.browser, server.url + 'index.html', options);
  try {
    await run(page);
    assert.deepEqual(page.problems, []);
  } finally {
    await page.close();
    await server.close();
  }
}

// Types a menu choice and waits until the program asks for the next key on the new page.
async function choose(page, key) {
  await page.keyboard.press(key);
  await page.waitForFunction(() => schroefmaat.webPage.keys.length === 0 && schroefmaat.webPage.waitingForKey);
}

const mirrorLines = (page) => page.$$eval('#screen-lines p', (lines) => lines.map((line) => line.textContent));
const newsLines = (page) => page.$$eval('#screen-news p', (lines) => lines.map((line) => line.textContent));
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? null);

test('axe-core finds no WCAG 2.1 A or AA fault on the menu, a page of each lesson, the open panel and the ended page', async () => {
  const states = [
    { name: 'the menu', reach: async () => {} },
    { name: 'lesson 1', reach: (page) => choose(page, '1') },
    { name: 'lesson 2', reach: (page) => choose(page, '2') },
    { name: 'lesson 3', reach: (page) => choose(page, '3') },
    { name: 'the panel asking for the code', reach: (page) => page.click('#teacher-button') },
    { name: 'the open panel', reach: (page) => openTeacherPanel(page) },
    {
      name: 'the ended page',
      reach: async (page) => {
        await page.keyboard.press('4');
        await page.waitForFunction(() => 'exitStatus' in document.documentElement.dataset);
      },
    },
  ];
  for (const state of states)
    await withPage(async (page) => {
      await state.reach(page);
      assert.deepEqual(await axeViolations(page), [], state.name);
    });
});

test("Chromium's accessibility tree holds the menu's choices, a lesson page's text and the picture's label", async () => {
  await withPage(async (page) => {
    const menu = (await accessibleTexts(page)).map((node) => node.name);
    for (const choice of ['1. Benamingen van de schroefmaat.', '2. Leren aflezen op 1/100 mm.', '4. Stoppen en terug naar dos.'])
      assert.ok(menu.includes(choice), `${choice} not in ${JSON.stringify(menu)}`);
    assert.ok((await accessibleTexts(page)).some((node) => node.name === 'Het scherm van de les'));
    await choose(page, '2');
    const lesson = await accessibleTexts(page);
    assert.ok(lesson.some((node) => node.name === 'Hierboven is een liniaal getekend.'));
    assert.ok(lesson.some((node) => node.name === 'Tekening bij de opdracht'));
    assert.ok(!lesson.some((node) => node.name.includes('Benamingen')), 'the menu is gone');
  });
});

test("the text beside the picture is the replay driver's, and only its new lines are told", async () => {
  const scenario = readScenario(join(scenarioFolder, 'names_first_page.replay'));
  const replayed = replayScenario(scenario);
  const wanted = replayedText(scenario);
  await withPage(async (page) => {
    assert.ok((await mirrorLines(page)).includes('Maak Uw keuze !'));
    await playScenario(page, scenario, replayed);
    // Pieces of a row three blanks apart are lines of their own; letters spaced out are words.
    const spacedOut = 'G e l e z e n ?  K l i k  d a n  i n  v e r d e r ! !';
    const pieces = wanted.rows.flatMap((row) => row.trim().split(/ {3,}/)).filter((piece) => piece !== '');
    assert.ok(pieces.includes(spacedOut));
    assert.deepEqual(await mirrorLines(page), pieces.map((piece) => (piece === spacedOut ? 'Gelezen? Klik dan in verder!!' : piece)));
    const news = await newsLines(page);
    assert.ok(news.includes('Hierboven is een schroefmaat getekend.'));
    assert.ok(!news.includes('Maak Uw keuze !'));
  });
});

test('the text beside the picture stays still while the menu waits', async () => {
  await withPage(async (page) => {
    const changes = await page.evaluate(
      () =>
        new Promise((resolve) => {
          let count = 0;
          const observer = new MutationObserver((records) => (count += records.length));
          for (const id of ['screen-lines', 'screen-news', 'screen'])
            observer.observe(document.getElementById(id), { childList: true, subtree: true, characterData: true, attributes: true });
          setTimeout(() => {
            observer.disconnect();
            resolve(count);
          }, 2500);
        }),
    );
    assert.equal(changes, 0);
  });
});

// The controls Tab (or Shift+Tab) reaches on its way to the picture, in order, each with a
// ring of at least 2 CSS pixels, the picture's too. Nothing focused (the page itself, when
// the focus wraps) is passed over.
async function tabRound(page, key) {
  const reached = [];
  for (let i = 0; i < 20; ++i) {
    await page.keyboard.press(key);
    const id = await focusedId(page);
    if (id === '') continue;
    const ring = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2;
    });
    assert.ok(ring, `${id} shows no focus`);
    if (id === 'screen') return reached;
    reached.push(id);
  }
  throw new Error(`Tab never came back to the picture: ${reached}`);
}

test('Tab and Shift+Tab leave the picture and reach every control with a visible focus; Escape closes the panel', async () => {
  await withPage(async (page) => {
    // Nothing has the focus at first, so the keys are the program's at once.
    assert.equal(await focusedId(page), '');
    const controls = await tabRound(page, 'Tab');
    assert.deepEqual(controls.filter((id) => id !== 'full-screen'), ['teacher-button']);
    assert.deepEqual(await tabRound(page, 'Tab'), controls);
    assert.deepEqual(await tabRound(page, 'Shift+Tab'), [...controls].reverse());

    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Enter');
    // The panel asks for the code, with the focus in its field; the right code opens it and
    // the focus goes on to its heading.
    assert.equal(await focusedId(page), 'teacher-code');
    await page.keyboard.type('KRAAL');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#teacher-content', { state: 'visible' });
    assert.equal(await focusedId(page), 'teacher-heading');
    const inPanel = await tabRound(page, 'Tab');
    const panelControls = await page.$$eval('#teacher-panel :is(button, input):not(:disabled)', (controls) =>
      controls.filter((control) => control.getClientRects().length > 0).map((control) => control.id));
    assert.ok(panelControls.includes('reference-pick'));
    assert.deepEqual(inPanel.filter((id) => panelControls.includes(id)), panelControls);
    await page.focus('#reference-pick');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#teacher-panel'), false);
    assert.equal(await page.isVisible('#teacher-content'), false, 'closed, the panel is locked again');
    assert.equal(await focusedId(page), 'screen');
    assert.equal(await page.getAttribute('#teacher-button', 'aria-expanded'), 'false');
    // The keys are the program's again.
    await choose(page, '2');
    assert.ok((await mirrorLines(page)).includes('Hierboven is een liniaal getekend.'));
  });
});

// The contrast ratio of two CSS colours "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, bl] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => {
      const s = Number(c) / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test('every control border stands out 4.5:1 from what lies around it and inside it', async () => {
  await withPage(async (page) => {
    await openTeacherPanel(page);
    const borders = await page.evaluate(() => {
      const behind = (element) => {
        for (let e = element.parentElement; e; e = e.parentElement) {
          const colour = getComputedStyle(e).backgroundColor;
          if (!/rgba\(.*, 0\)/.test(colour) && colour !== 'transparent') return colour;
        }
        return 'rgb(0, 0, 0)';
      };
      return [...document.querySelectorAll('button, #reference-pick')]
        .filter((element) => element.getClientRects().length > 0)
        .map((element) => ({ id: element.id, border: getComputedStyle(element).borderTopColor, inside: getComputedStyle(element).backgroundColor, outside: behind(element) }));
    });
    assert.ok(borders.length >= 4);
    for (const { id, border, inside, outside } of borders) {
      assert.ok(contrast(border, outside) >= 4.5, `${id}: ${border} on ${outside}`);
      assert.ok(contrast(border, inside) >= 4.5, `${id}: ${border} around ${inside}`);
    }
  });
});

test('at 200 % zoom the heading, the help, the buttons, the picture and the panel all fit', async () => {
  // A 1024 x 800 window at 200 %: half the CSS pixels, each two device pixels.
  await withPage(
    async (page) => {
      const fits = await page.evaluate(() => {
        const inView = (element) => {
          const box = element.getBoundingClientRect();
          return box.width > 0 && box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight;
        };
        const help = document.getElementById('help');
        return {
          help: help.scrollWidth <= help.clientWidth && help.scrollHeight <= help.clientHeight && inView(help),
          heading: inView(document.querySelector('h1')),
          button: inView(document.getElementById('teacher-button')),
          picture: inView(document.getElementById('screen')) && document.getElementById('screen').getBoundingClientRect().height >= 100,
          sideways: document.documentElement.scrollWidth <= innerWidth,
        };
      });
      assert.deepEqual(fits, { help: true, heading: true, button: true, picture: true, sideways: true });
      await openTeacherPanel(page);
      const panel = await page.evaluate(() => {
        const box = document.getElementById('teacher-panel').getBoundingClientRect();
        return box.left >= 0 && box.right <= innerWidth && box.bottom <= innerHeight;
      });
      assert.equal(panel, true);
    },
    { viewport: { width: 512, height: 400 }, deviceScaleFactor: 2 },
  );
});
