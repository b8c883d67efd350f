// The page for a pupil with only a keyboard or a screen reader: the screen's text beside the
// picture, the controls in reach of Tab with a visible focus, contrast, 200 % zoom, and what
// axe-core and Chromium's accessibility tree make of it all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { canvasPixels, openPage, openTeacherPanel } from './support/browser.mjs';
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

// The lines beside the picture as they stand in the page: those told before, then those new
// with the last change, which stand in the live region as one paragraph, a line a <br>.
const newsLines = (page) => page.$$eval('#screen-news p', (news) => news.flatMap((p) => [...p.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data)));
const keptLines = (page) => page.$$eval('#screen-lines p', (lines) => lines.map((line) => line.textContent));
const mirrorLines = async (page) => [...(await keptLines(page)), ...(await newsLines(page))];

// Waits until the live region holds exactly these lines (the program shows a frame, and so
// its text, at most about 60 times a second: after it asked for a key, maybe a frame later).
async function newsBecomes(page, lines) {
  try {
    await page.waitForFunction(
      (lines) => JSON.stringify([...document.querySelectorAll('#screen-news p')].flatMap((p) => [...p.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data))) === JSON.stringify(lines),
      lines,
      { timeout: 5000 },
    );
  } catch {
    assert.deepEqual(await newsLines(page), lines);
  }
}
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? null);

test('axe-core finds no WCAG 2.1 A or AA fault on the menu, a page of each lesson, the open panel and the ended page', async () => {
  const states = [
    { name: 'the menu', reach: async () => {} },
    { name: 'lesson 1', reach: (page) => choose(page, '1') },
    { name: 'lesson 2', reach: (page) => choose(page, '2') },
    { name: 'lesson 3', reach: (page) => choose(page, '3') },
    { name: 'the panel asking for the code', reach: (page) => page.click('#teacher-button') },
    {
      name: 'the panel after a wrong code',
      reach: async (page) => {
        await page.click('#teacher-button');
        await page.fill('#teacher-code', 'MOTOS');
        await page.press('#teacher-code', 'Enter');
      },
    },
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

test("Chromium's accessibility tree holds the way to the lesson first, the menu's choices, a lesson page's text and the picture's label", async () => {
  await withPage(async (page) => {
    const menu = (await accessibleTexts(page)).map((node) => node.name);
    for (const choice of ['1. Benamingen van de schroefmaat.', '2. Leren aflezen op 1/100 mm.', '4. Stoppen en terug naar dos.'])
      assert.ok(menu.includes(choice), `${choice} not in ${JSON.stringify(menu)}`);
    const instruction = 'Ga met Tab naar het scherm van de les; daar gaan de toetsen naar de les.';
    assert.ok(menu.includes(instruction));
    assert.equal(await page.evaluate(() => document.querySelector('header').firstElementChild.textContent), instruction, 'it comes first');
    // A role a screen reader takes its keys in, with the label spoken on it.
    assert.ok((await accessibleTexts(page)).some((node) => node.role === 'textbox' && node.name === 'Het scherm van de les'));
    await choose(page, '2');
    const lesson = await accessibleTexts(page);
    assert.ok(lesson.some((node) => node.name === 'Hierboven is een liniaal getekend.'));
    assert.ok(lesson.some((node) => node.name === 'Tekening bij de opdracht'));
    assert.ok(!lesson.some((node) => node.name.includes('Benamingen')), 'the menu is gone');
  });
});

// Whether part is a subsequence of whole: its lines in whole's order.
const inOrderOf = (part, whole) => part.every(((at) => (line) => (at = whole.indexOf(line, at) + 1) > 0)(0));

test("the text beside the picture is the replay driver's, in its reading order, each line once, only the new ones told", async () => {
  const scenario = readScenario(join(scenarioFolder, 'names_first_page.replay'));
  const replayed = replayScenario(scenario);
  const wanted = replayedText(scenario);
  const wantedLines = [...wanted.lines.map((line) => line.text), 'Pijl niet op een knop'];
  await withPage(async (page) => {
    assert.deepEqual(await keptLines(page), []);
    assert.ok((await newsLines(page)).includes('Maak Uw keuze !'));
    await playScenario(page, scenario, replayed);
    // Lesson 1's first page waits with the arrow beside its buttons; the spaced-out prompt
    // reads as words.
    assert.equal(wanted.pointedControl, '');
    assert.ok(wantedLines.includes('Gelezen? Klik dan in verder!!'));
    const [kept, news] = [await keptLines(page), await newsLines(page)];
    assert.deepEqual([...kept, ...news].sort(), [...wantedLines].sort());
    assert.ok(inOrderOf(kept, wantedLines) && inOrderOf(news, wantedLines), JSON.stringify({ kept, news }));
    assert.ok(news.includes('Hierboven is een schroefmaat getekend.'));
    assert.ok(!news.includes('Maak Uw keuze !'));
    // Only the region's own single paragraph is live; no line stands twice in the tree.
    const named = (await accessibleTexts(page)).filter((node) => node.role === 'StaticText').map((node) => node.name);
    for (const line of wantedLines) assert.equal(named.filter((name) => name === line).length, 1, line);
  });
});

test('where the arrow chooses among buttons, the live region says which one it points at, alone', async () => {
  await withPage(async (page) => {
    await choose(page, '1');
    await page.waitForFunction(() => document.getElementById('screen-news').textContent.endsWith('Pijl niet op een knop'));
    // From its start beside the buttons the arrow reaches VERDER in four steps down.
    for (let i = 0; i < 4; ++i) await choose(page, 'ArrowDown');
    await newsBecomes(page, ['Pijl op VERDER']);
    await choose(page, 'ArrowUp');
    await newsBecomes(page, ['Pijl niet op een knop']);
  });
});

// Counts the changes to the text beside the picture and the picture's attributes until the
// program has shown the given number of frames more (the menu's prompt blinks) or begun
// that many waits more; resolves to { changes, frames }.
function changesWhileWaiting(page, { frames = Infinity, waits = Infinity }) {
  return page.evaluate(
    ({ frames, waits }) =>
      new Promise((resolve) => {
        let count = 0;
        const observer = new MutationObserver((records) => (count += records.length));
        for (const id of ['screen-lines', 'screen-news', 'screen'])
          observer.observe(document.getElementById(id), { childList: true, subtree: true, characterData: true, attributes: true });
        const [firstFrame, firstWait] = [schroefmaat.webPage.frames, schroefmaat.webPage.waits];
        const look = () => {
          if (schroefmaat.webPage.frames - firstFrame < frames && schroefmaat.webPage.waits - firstWait < waits) return requestAnimationFrame(look);
          observer.disconnect();
          resolve({ changes: count, frames: schroefmaat.webPage.frames - firstFrame });
        };
        look();
      }),
    { frames, waits },
  );
}

test('the text beside the picture stays still while the menu waits and its prompt blinks', async () => {
  await withPage(async (page) => {
    // Two blinks of "Maak Uw keuze !".
    assert.equal((await changesWhileWaiting(page, { frames: 4 })).changes, 0);
  });
});

test('asked for less motion, the menu prompt stays lit and the picture still', async () => {
  await withPage(
    async (page) => {
      const lit = await canvasPixels(page);
      // The program wakes about four times a second while it waits; five wakes show no frame.
      assert.deepEqual(await changesWhileWaiting(page, { waits: 5 }), { changes: 0, frames: 0 });
      assert.deepEqual(await canvasPixels(page), lit);
      const replayed = replayScenario(readScenario(join(projectRoot, 'tests', 'scenarios', 'menu.replay')));
      assert.ok(lit.rgb.equals(replayed.pictures[0].rgb), 'the prompt stands lit, as the driver shows it first');
    },
    { viewport: { width: 1024, height: 800 }, reducedMotion: 'reduce' },
  );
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

// The picture's box on the screen in device pixels, and whether the page shows the heading
// and can scroll down to the picture's foot; nothing goes sideways.
function pictureOnScreen(page) {
  return page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    const ratio = devicePixelRatio;
    return {
      width: Math.round(box.width * ratio),
      height: Math.round(box.height * ratio),
      fitsWindow: box.width <= innerWidth && box.height <= innerHeight,
      sideways: document.documentElement.scrollWidth > innerWidth,
    };
  });
}

test('zoomed in to 200 % and 400 % the picture is as large on the screen as at 100 %, the heading scrolls away above it', async () => {
  // A window of 1024 x 800 screen pixels, zoomed: fewer CSS pixels, each more screen pixels.
  const atZoom = async (zoom, run) =>
    withPage(run, { viewport: { width: 1024 / zoom, height: 800 / zoom }, deviceScaleFactor: zoom });
  let unzoomed;
  await atZoom(1, async (page) => {
    unzoomed = await pictureOnScreen(page);
    assert.equal(await page.evaluate(() => document.documentElement.scrollHeight <= innerHeight), true, 'at 100 % nothing scrolls');
  });
  for (const zoom of [2, 4])
    await atZoom(zoom, async (page) => {
      const picture = await pictureOnScreen(page);
      assert.ok(picture.width >= unzoomed.width && picture.height >= unzoomed.height, `${zoom * 100} %: ${JSON.stringify({ picture, unzoomed })}`);
      assert.equal(picture.fitsWindow, true);
      assert.equal(picture.sideways, false);
      // The heading and the buttons stand above it, scrolled to; the focused picture comes
      // into view whole.
      assert.equal(await page.isVisible('#teacher-button'), true);
      await page.focus('#screen');
      assert.equal(await page.evaluate(() => {
        const box = document.getElementById('screen').getBoundingClientRect();
        return box.top >= -1 && box.bottom <= innerHeight + 1;
      }), true);
      await openTeacherPanel(page);
      const panel = await page.evaluate(() => {
        const box = document.getElementById('teacher-panel').getBoundingClientRect();
        return box.left >= 0 && box.right <= innerWidth;
      });
      assert.equal(panel, true);
    });
});

test('with the page at a CSS zoom of 2, every part of it can be scrolled to', async () => {
  await withPage(async (page) => {
    await page.evaluate(() => (document.documentElement.style.zoom = '2'));
    for (const selector of ['h1', '#help', '#teacher-button', '#screen']) {
      const reached = await page.evaluate((selector) => {
        const element = document.querySelector(selector);
        element.scrollIntoView({ block: 'end', inline: 'end' });
        const box = element.getBoundingClientRect();
        return box.right <= innerWidth + 1 && box.bottom <= innerHeight + 1 && box.right > 0 && box.bottom > 0;
      }, selector);
      assert.equal(reached, true, selector);
    }
  });
});

test('with forced colours, light or dark, the picture\'s focus ring stands outside it at 3:1 or more', async () => {
  for (const colorScheme of ['light', 'dark'])
    await withPage(
      async (page) => {
        await page.focus('#screen');
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.press('Tab');
        const ring = await page.evaluate(() => {
          const screen = document.getElementById('screen');
          const style = getComputedStyle(screen);
          const box = screen.getBoundingClientRect();
          const header = document.querySelector('header').getBoundingClientRect();
          const reach = parseFloat(style.outlineOffset) + parseFloat(style.outlineWidth);
          return {
            focused: screen.matches(':focus-visible'),
            colour: style.outlineColor,
            behind: getComputedStyle(document.body).backgroundColor,
            outside: parseFloat(style.outlineOffset) >= 0 && parseFloat(style.outlineWidth) >= 2,
            shown: box.left - reach >= 0 && box.top - reach >= header.bottom && box.right + reach <= innerWidth && box.bottom + reach <= innerHeight,
          };
        });
        assert.equal(ring.focused, true);
        assert.equal(ring.outside, true, colorScheme);
        assert.equal(ring.shown, true, colorScheme);
        assert.ok(contrast(ring.colour, ring.behind) >= 3, `${colorScheme}: ${ring.colour} on ${ring.behind}`);
      },
      { viewport: { width: 1024, height: 800 }, forcedColors: 'active', colorScheme },
    );
});

test('the panel tells a wrong code at once, has one code field, and names its button without the dot', async () => {
  await withPage(async (page) => {
    const tree = () => accessibleTexts(page);
    // The page runs with the published code, which wants the teacher's attention.
    assert.equal(await page.getAttribute('#teacher-button', 'class'), 'attention');
    const button = (await tree()).find((node) => node.role === 'button' && node.name.startsWith('Leraar'));
    assert.equal(button.name, 'Leraar');
    assert.match(button.description, /gele stip/);
    await page.click('#teacher-button');
    assert.equal((await tree()).filter((node) => node.role === 'textbox' && node.name === 'Code van de leraar').length, 1);
    assert.notEqual(await page.getAttribute('#teacher-code', 'aria-invalid'), 'true');
    await page.fill('#teacher-code', 'MOTOS');
    await page.press('#teacher-code', 'Enter');
    assert.equal(await page.getAttribute('#teacher-code-wrong', 'role'), 'alert');
    assert.equal(await page.textContent('#teacher-code-wrong'), 'Dat is niet de code van de leraar.');
    assert.equal(await page.getAttribute('#teacher-code', 'aria-invalid'), 'true');
    await page.fill('#teacher-code', 'KRAAL');
    await page.press('#teacher-code', 'Enter');
    await page.waitForSelector('#teacher-content', { state: 'visible' });
    assert.equal(await page.textContent('#teacher-code-wrong'), '');
  });
});
