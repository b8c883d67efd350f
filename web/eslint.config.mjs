// The page's scripts: classic scripts sharing one global scope, so each group is told the
// few globals it may use. Run from the project's root (npm run lint), since the backend's glue
// lives in display/backend/web/. The page object schroefmaat holds everything the scripts define;
// only program.js reaches emscripten's run-time and the program's exports.
import { readFileSync } from 'node:fs';
import js from '@eslint/js';
import globals from 'globals';

const page = { schroefmaat: 'readonly', schroefmaatShared: 'readonly' };
// emscripten's run-time, with the program's exports on Module.
const runtime = Object.fromEntries([
  'runtimeInitialized', 'HEAPU8', 'HEAPU32', 'ENV', 'FS', 'UTF8ToString', 'allocateUTF8', '_free', 'addRunDependency',
  'removeRunDependency', 'callMain', 'ccall',
].map((name) => [name, 'readonly']).concat([['Module', 'writable']]));
const scripts = ['web/*.js', 'display/backend/web/*.js'];
// The scripts put before the program's code, as the build lists them.
const prejs = readFileSync(new URL('web_program.cmake', import.meta.url), 'utf8').match(/set\(WEB_PAGE_SCRIPTS([^)]*)\)/)[1]
  .trim().split(/\s+/).map((path) => path.replace('${WEB_DIR}/', 'web/').replace('${WEB_BACKEND_DIR}/', 'display/backend/web/'));

export default [
  { ignores: ['web/node_modules/', 'web/tests/', 'web/types/', '**/*.mjs'] },
  js.configs.recommended,
  {
    files: scripts,
    ignores: ['web/service_worker.js'],
    languageOptions: { ecmaVersion: 2023, sourceType: 'script', globals: { ...globals.browser, ...page } },
    rules: { 'no-implicit-globals': ['error', { lexicalBindings: true }], 'no-throw-literal': 'error' },
  },
  // The one global the scripts define.
  { files: ['web/page.js'], languageOptions: { globals: { schroefmaat: 'off' } }, rules: { 'no-implicit-globals': 'off' } },
  { files: ['web/program.js'], languageOptions: { globals: runtime } },
  // The scripts put before the program's code go through emscripten's optimiser, which reads
  // no JavaScript past ES2019.
  { files: prejs, languageOptions: { ecmaVersion: 2019 } },
  { files: ['web/page_settings.js'], languageOptions: { globals: { schroefmaatSettings: 'readonly' } } },
  { files: ['web/schroefmaat-config.js'], languageOptions: { globals: { schroefmaatSettings: 'writable' } } },
  // The service worker runs alone, with the shared constants and the build's names of the
  // page's version and files in front (content_names.cmake).
  {
    files: ['web/service_worker.js'],
    languageOptions: {
      globals: { ...globals.serviceworker, schroefmaatShared: 'readonly', pageVersion: 'readonly', programFiles: 'readonly', versionFile: 'readonly' },
    },
    rules: { 'no-implicit-globals': 'off' },
  },
];
