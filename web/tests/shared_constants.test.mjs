// What the page shares with the program comes from the program's tables (shared_constants.js,
// made at build time); no page script states it again by hand.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { projectRoot } from './support/paths.mjs';
import { sharedConstants } from './support/shared_constants.mjs';

const scriptFolders = [join(projectRoot, 'display', 'backend', 'web'), join(projectRoot, 'web')];
const pageScripts = scriptFolders.flatMap((folder) =>
  readdirSync(folder).filter((name) => /\.(js|html)$/.test(name)).map((name) => join(folder, name)));

// The code of a script, without its comments (which may well name the file or the bound).
function codeOf(path) {
  return readFileSync(path, 'utf8').replace(/<!--[\s\S]*?-->/g, '').replace(/\/\*[\s\S]*?\*\//g, '').replace(/(^|[^:'"\\])\/\/.*$/gm, '$1');
}

// A text as a script may write it: as it is, with JSON's escapes, and with every character
// outside ASCII as a \u escape in either case.
const asciiEscaped = (text, hex) => JSON.stringify(text).slice(1, -1).replace(/[^\x00-\x7f]/g, (c) => '\\u' + hex(c.charCodeAt(0).toString(16).padStart(4, '0')));
const escapedTexts = (text) => [...new Set([text, JSON.stringify(text).slice(1, -1), asciiEscaped(text, (h) => h), asciiEscaped(text, (h) => h.toUpperCase())])];
const escapedPattern = (text) => escapedTexts(text).map((form) => form.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')).join('|');
// Every text the program shares (names of files, folders and settings, rules, notes), deep.
const sharedTexts = (value) => (typeof value === 'string' ? [value] : typeof value === 'object' ? Object.values(value).flatMap(sharedTexts) : []);
// The school's own settings file of the page: it names the settings by design.
const settingsFile = join(projectRoot, 'web', sharedConstants.pageSettingsFileName);
const handStated = [
  { what: 'a shared text as a string of its own', pattern: new RegExp(`(['"\`])(?:${sharedTexts(sharedConstants).map(escapedPattern).join('|')})\\1`) },
  { what: 'the settings file name', pattern: new RegExp(escapedPattern(sharedConstants.settingsFileName)) },
  { what: 'the class overview folder', pattern: new RegExp(`${escapedPattern(sharedConstants.classOverviewFolder)}(?![\\w-])`) },
  { what: 'a setting name', pattern: new RegExp(`\\b(?:${sharedConstants.settingNames.join('|')})\\b`), except: settingsFile },
  { what: 'the byte-order mark', pattern: /\\u\{?0*feff\}?|\ufeff|\\xef\\xbb\\xbf/i },
  { what: 'a control or extended key text, or the CSV line end', pattern: /['"`][^'"`\n]*\\(?:0|x0[0-9a-f]|u000|x1b|u001b|r|t|b)[^'"`\n]*['"`]/i },
  { what: 'a key table', pattern: /(?<![.\w])['"]?(?:Arrow(?:Up|Down|Left|Right)|Home|End|Page(?:Up|Down)|Insert|Delete|F[0-9]+)['"]?\s*[,:]\s*['"]/ },
  { what: 'the reference file name', pattern: new RegExp(sharedConstants.referenceFileName.replace('.', '\\\\?\\.')) },
  { what: 'the reference file bound', pattern: new RegExp(`\\b(?:64\\s*\\*\\s*1024|${sharedConstants.referenceFileMaxBytes})\\b`) },
  { what: 'a queue bound', pattern: new RegExp(`(?:[:=<>]|>=|<=)\\s*(?:${sharedConstants.typeAheadKeys}|${sharedConstants.pointerEventsKept})\\s*[,;)}\\n]`) },
  { what: 'a pointer event kind', pattern: /\bkind\s*(?::|===?)\s*\d/ },
  ...Object.values(sharedConstants.endedNotes).flatMap(({ text }) => escapedTexts(text).map((form) => ({ what: `the note "${text}"`, text: form }))),
];

test('the shared constants hold the program\'s values where the page meets them', () => {
  assert.equal(sharedConstants.keyTexts.ArrowUp, '\0H');
  assert.equal(sharedConstants.csvLineEnd, '\r\n');
  assert.equal(sharedConstants.csvByteOrderMark, '\uFEFF');
  assert.match(sharedConstants.classOverviewFolder, /^\/[a-z]+$/);
  assert.ok(sharedConstants.typeAheadKeys > 0 && sharedConstants.pointerEventsKept > 0);
  assert.ok(sharedConstants.endedOtherwise in sharedConstants.endedNotes);
});

test('no page script states by hand what it shares with the program', () => {
  assert.ok(pageScripts.length > 0);
  for (const path of pageScripts) {
    const code = codeOf(path);
    for (const { what, pattern, text, except } of handStated) {
      if (path === except) continue;
      const found = pattern ? code.match(pattern)?.[0] : code.includes(text) && text;
      assert.ok(!found, `${path} states ${what} by hand: ${found}`);
    }
  }
});

test('the check finds each kind of hand-stated constant', () => {
  const samples = [
    "const keys = new Map([['ArrowUp', 'H']]);", "const scan = { F1: ';' };", "if (x === '\\0H')", "text.split('\\r\\n')", "fetch('meetschr.ves')",
    'const limit = 64 * 1024;', 'typeAhead: 15,', 'if (queue.length >= 4)', 'push({ kind: 0, x })',
    `note.textContent = '${sharedConstants.endedNotes[1].text}';`,
    "FS.mkdirTree('/klasoverzicht');", "offerDownload('schroefmaat.conf', text)", "const name = 'schroefmaat-config.js';",
    'if (settings.SCHROEFMAAT_CODE_SHA256)', "const names = ['SCHROEFMAAT_LEERLINGNAAM'];", "bytes = '\\uFEFF' + text;", "text.replace(/^\\ufeff/, '')",
    `hint.textContent = "${sharedConstants.masteryScoreRule}";`,
  ];
  for (const sample of samples)
    assert.ok(handStated.some(({ pattern, text }) => (pattern ? pattern.test(sample) : sample.includes(text))), sample);
});
