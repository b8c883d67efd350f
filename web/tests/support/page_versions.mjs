// Versions of the served page for tests of how a new one arrives: the web build's linked
// files with a mark of the version in each (the page, its script, its WebAssembly), named
// by the build's own step (web/content_names.cmake).
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pageFolder, projectRoot, webBuild } from './paths.mjs';

// Writes version mark (a letter) into folder; returns the names of its program files.
export function writePageVersion(folder, mark) {
  const linked = mkdtempSync(join(tmpdir(), 'linked-'));
  try {
    for (const name of ['index.html', 'index.js', 'index.wasm']) cpSync(join(webBuild, 'page_linked', name), join(linked, name));
    const page = readFileSync(join(linked, 'index.html'), 'utf8');
    writeFileSync(join(linked, 'index.html'), page.replace('<head>', `<head>\n<meta name="test-version" content="${mark}">`));
    appendFileSync(join(linked, 'index.js'), `\nself.pageVersionMark = '${mark}';\n`);
    // A custom section "v" holding the mark: the module is the same program, its bytes are not.
    appendFileSync(join(linked, 'index.wasm'), Buffer.from([0, 3, 1, 'v'.charCodeAt(0), mark.charCodeAt(0)]));
    execFileSync('cmake', [`-DFROM=${linked}`, `-DTO=${folder}`, `-DSHARED=${join(webBuild, 'shared_constants.js')}`,
      `-DWORKER=${join(projectRoot, 'web', 'service_worker.js')}`, '-P', join(projectRoot, 'web', 'content_names.cmake')]);
  } finally {
    rmSync(linked, { recursive: true, force: true });
  }
  for (const name of ['manifest.webmanifest', 'icons']) cpSync(join(pageFolder, name), join(folder, name), { recursive: true });
  const worker = readFileSync(join(folder, 'service_worker.js'), 'utf8');
  return JSON.parse(/const programFiles = (\[.*\]);/.exec(worker)[1].replaceAll("'", '"'));
}
