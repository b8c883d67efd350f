// The boundary between the program and the page is declared in one place: every call the C++
// makes into the page and every function the page calls is in web/page_boundary.h (the
// backend's own calls in the header it includes), and the page's types of the exports say the
// same names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { projectRoot } from './support/paths.mjs';
import { sharedConstants } from './support/shared_constants.mjs';

const read = (...path) => readFileSync(join(projectRoot, ...path), 'utf8');
const sources = ['web', join('display', 'backend', 'web')].flatMap((folder) =>
  readdirSync(join(projectRoot, folder)).filter((name) => name.endsWith('.cpp')).map((name) => ({ name: join(folder, name), text: read(folder, name) })));
const names = (text, pattern) => [...text.matchAll(pattern)].map((found) => found[1]).sort();
const boundaryHeader = read('web', 'page_boundary.h');
const headers = boundaryHeader + read('display', 'backend', 'web', 'page_calls.h');

test('every call into the page is declared in the boundary, and every declared one is made', () => {
  const made = sources.flatMap(({ text }) => names(text, /^\s*EM(?:_ASYNC)?_JS\(\s*[^,]+,\s*(\w+)\s*,/gm)).sort();
  assert.ok(made.length > 0);
  assert.deepEqual(names(headers, /(\w+)\([^;]*\)\s*EM_IMPORT\(/g), made);
});

test('every function the page calls is declared in the boundary and typed for the page', () => {
  const exported = sources.flatMap(({ text }) => names(text, /EMSCRIPTEN_KEEPALIVE[^(]*?\b(\w+)\(/g)).sort();
  assert.ok(exported.length > 0);
  const boundary = boundaryHeader.slice(boundaryHeader.indexOf("The page's calls into the program"));
  assert.deepEqual(names(boundary, /^[\w* ]*?\b(\w+)\([^;]*\);/gm), exported);
  assert.deepEqual(names(read('web', 'types', 'program.d.ts'), /^\s*_(web\w+)\(/gm), exported);
});

test('each source that crosses the boundary includes its declarations', () => {
  for (const { name, text } of sources) {
    if (!/EMSCRIPTEN_KEEPALIVE|EM(?:_ASYNC)?_JS\(/.test(text)) continue;
    assert.match(text, /#include "(?:web\/page_boundary|display\/backend\/web\/page_calls)\.h"/, name);
  }
});

test('the page\'s types of the shared constants name each one the generator writes', () => {
  const typed = read('web', 'types', 'shared_constants.d.ts');
  const block = typed.slice(typed.indexOf('declare const schroefmaatShared'), typed.indexOf('\n}>;'));
  assert.deepEqual(names(block, /^  (\w+):/gm), Object.keys(sharedConstants).sort());
});
