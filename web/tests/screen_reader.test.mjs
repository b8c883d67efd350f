// The page with a real screen reader: what Orca says, as it hands it over, while a pupil
// goes from a fresh load into the lessons by the keys the page's instruction names. Each
// new screen is said once, as one text in the program's reading order; the picture is named
// and takes the lesson's keys, also after the teacher's panel; where the arrow chooses among
// buttons Orca says which one it points at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pressKeyText } from './support/browser.mjs';
import { pageFolder, projectRoot } from './support/paths.mjs';
import { readScenario } from './support/scenario.mjs';
import { openScreenReaderSession, screenReaderMissing } from './support/screen_reader.mjs';
import { serveFolder } from './support/static_server.mjs';

const tenSizes = readFileSync(join(projectRoot, 'web', 'tests', 'scenarios', 'measuring_first_page', 'meetschr.ves'));
const driverScenario = (name) => readScenario(join(projectRoot, 'tests', 'scenarios', `${name}.replay`));

// The lines new with the last change, as the live region holds them: what Orca must say.
const newsText = (page) => page.$$eval('#screen-news p', (news) => news.flatMap((p) => [...p.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data)).join('\n'));
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const programWaits = (page) => page.waitForFunction(() => schroefmaat.webPage.keys.length === 0 && schroefmaat.webPage.waitingForKey);

// Types the keys of a driver scenario up to the first expectation of a text starting so, the
// program done with each line of them.
// The first `from` of its key lines are left out (typed already).
async function playKeysUntil(page, scenario, text, from = 0) {
  const until = scenario.commands.findIndex((command) => command.command === 'expect' && command.text.startsWith(text));
  for (const command of scenario.commands.slice(0, until).filter((command) => command.command === 'keys').slice(from)) {
    for (const key of command.keys) await pressKeyText(page, key);
    await programWaits(page);
  }
}

// Orca's text for the screen change that brings `line`: exactly the page's news, as one
// text. (A screen reader reading a page it just loaded says its lines one by one.)
async function saidOnce(session, line, since) {
  await session.page.waitForFunction((line) => document.getElementById('screen-news').textContent.includes(line), line);
  const news = await newsText(session.page);
  return session.waitForSpeech((said) => said === news, since, `as one text, in reading order: ${JSON.stringify(news)}`);
}

// Tabs from wherever the focus is to the picture, and waits until Orca has named it.
async function tabToPicture(session, since) {
  for (let tabs = 1; (await focusedId(session.page)) !== 'screen'; ++tabs) {
    assert.ok(tabs <= 5, 'Tab never reached the picture');
    const before = await focusedId(session.page);
    session.typeKeys('Tab');
    await session.page.waitForFunction((before) => (document.activeElement?.id ?? '') !== before, before, { timeout: 15000 });
  }
  await session.waitForSpeech((said) => said.includes('Het scherm van de les'), since, 'the picture named');
}

test('with Orca on, a pupil reaches the lessons by the keys the page names and hears each screen once, in reading order', { skip: screenReaderMissing() ?? false, timeout: 240000 }, async () => {
  const server = await serveFolder(pageFolder, { 'meetschr.ves': tenSizes });
  const session = await openScreenReaderSession(server.url + 'index.html');
  const { page, typeKeys } = session;
  const told = [];  // the screens checked since the last load, { at, text }
  // Each screen was said once, until now (a new load says the menu anew).
  const checkSaidOnce = () => {
    const spoken = session.spoken();
    for (const { at, text } of told.splice(0)) assert.equal(spoken.slice(at).filter((said) => said === text).length, 1, text);
  };
  try {
    // From a fresh load: Tab, as the hidden instruction says, until the picture is named;
    // then "2", one of a screen reader's own keys on a page, starts lesson 2.
    await tabToPicture(session, 0);
    let since = session.spoken().length;
    typeKeys('2');
    const rulerPage = await saidOnce(session, 'Hierboven is een liniaal getekend.', since);
    assert.match(rulerPage.text, /^0\n5\n10\n15\n20\n25\nHierboven is een liniaal getekend\.\n[^]*\nGELEZEN \? Druk dan op de return toets\.$/);
    told.push(rulerPage);

    // On to its first question (the keys of the driver's ruler scenario up to it), answered
    // wrong: the score box comes after the sentences.
    await playKeysUntil(page, driverScenario('reading_ruler'), 'Zet de pijl op de volgende maat', 1);
    const asked = await page.$eval('#screen-text', (text) => /(\d+(?:\.\d)?) mm\./.exec(text.textContent)?.[1]);
    const away = Number(asked) === 0 ? 'ArrowRight' : 'ArrowLeft';
    for (let i = 0; i < 60; ++i) await page.keyboard.press(away);
    await programWaits(page);
    since = session.spoken().length;
    await pressKeyText(page, ' ');
    const wrong = await saidOnce(session, 'Dat is helaas fout.', since);
    assert.match(wrong.text, /^Dat is helaas fout\.\n[^]*\nmoest staan\. Spatie=volgende maat\.\n1 Fout !$/);
    told.push(wrong);

    // Loaded anew: a wrong code in the panel is said at once; Escape gives the keys back to
    // the lesson, so "1" starts lesson 1.
    checkSaidOnce();
    since = session.spoken().length;
    await page.reload();
    await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0);
    await tabToPicture(session, since);
    typeKeys('shift+Tab');
    await page.waitForFunction(() => document.activeElement?.id === 'teacher-button', null, { timeout: 15000 });
    typeKeys('Return');
    await page.waitForFunction(() => document.activeElement?.id === 'teacher-code', null, { timeout: 15000 });
    since = session.spoken().length;
    typeKeys('m', 'o', 't', 'o', 's', 'Return');
    await session.waitForSpeech((said) => said.includes('Dat is niet de code van de leraar.'), since, 'the wrong code');
    typeKeys('Escape');
    await page.waitForFunction(() => document.activeElement?.id === 'screen', null, { timeout: 15000 });
    since = session.spoken().length;
    typeKeys('1');
    const firstPage = await saidOnce(session, 'Hierboven is een schroefmaat getekend.', since);
    assert.match(firstPage.text, /^0-25 mm\nHierboven is een schroefmaat getekend\.\n[^]*\nVERDER\nHELP\nGelezen\? Klik dan in verder!!\nPijl niet op een knop$/);
    told.push(firstPage);
    since = session.spoken().length;
    typeKeys('Down', 'Down', 'Down', 'Down');
    assert.equal((await saidOnce(session, 'Pijl op VERDER', since)).text, 'Pijl op VERDER');

    // Lesson 1 on from VERDER to its results (the keys of the driver's scenario), and back to
    // the menu.
    since = session.spoken().length;
    await pressKeyText(page, ' ');
    await playKeysUntil(page, driverScenario('names_all_right'), 'Als je op de spatiebalk drukt', 2);
    const results = await saidOnce(session, 'Als je op de spatiebalk drukt kom je terug in het menu.', since);
    assert.match(results.text, /^In deze les heb je totaal : 0 fout\(en\) gemaakt\.\n/);
    told.push(results);
    since = session.spoken().length;
    await pressKeyText(page, ' ');
    const menu = await saidOnce(session, 'Maak Uw keuze !', since);
    assert.match(menu.text, /^Disk No:2\nDE SCHROEFMAAT\.\n3 lessen [^\n]*\nMaak Uw keuze !\n1\. [^\n]*\n2\. [^\n]*\n3\. [^\n]*\n4\. [^\n]*\nDruk 1, 2, 3 of 4\.$/);
    told.push(menu);

    // Lesson 3's keypad: where the arrow stands, and each key it comes to.
    checkSaidOnce();
    since = session.spoken().length;
    await page.reload();
    await page.waitForFunction(() => typeof schroefmaat === 'object' && typeof schroefmaat.webPage === 'object' && schroefmaat.webPage.frames > 0);
    await tabToPicture(session, since);
    await pressKeyText(page, '3');
    for (let pageNumber = 0; pageNumber < 3; ++pageNumber) {
      for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowUp');
      await pressKeyText(page, ' ');
    }
    await programWaits(page);
    const keypad = await saidOnce(session, 'Pijl op WIS', since);
    assert.match(keypad.text, /\nMeet nu met de SCHROEFMAAT de aangegeven maat op\.\nDaarna voer je [^\n]*\nspatiebalk in\.\nGedaan \? Klik dan in VERDER\.\nPijl op WIS$/);
    told.push(keypad);
    since = session.spoken().length;
    typeKeys('Up');
    assert.equal((await saidOnce(session, 'Pijl op VERDER', since)).text, 'Pijl op VERDER');
    typeKeys('Left');
    assert.equal((await saidOnce(session, 'Pijl op 3', since)).text, 'Pijl op 3');

    checkSaidOnce();
    assert.deepEqual(page.problems, []);
  } finally {
    await session.close();
    await server.close();
  }
});
