// The published PBKDF2-HMAC-SHA256 and SHA-256 vectors against the page's crypto: the
// platform's (node's Web Crypto, as the browser's in the page) and the compiled fallback,
// built by the web build as the page has them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { webBuild } from './support/paths.mjs';

test("the page's crypto, Web Crypto and the compiled fallback alike, gives the published vectors", () => {
  const run = spawnSync(process.execPath, [join(webBuild, 'schroefmaat-crypto-vectors.js')], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  assert.match(run.stdout, /^(\d+) of \1 in order\n$/);
});
