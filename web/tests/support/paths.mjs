// Where the tests find what they run: the web build (SCHROEFMAAT_WEB_BUILD, by default
// build-web/ in the project) and the replay driver of the desktop build (SCHROEFMAAT_REPLAY,
// by default build/schroefmaat-replay).
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const projectRoot = fileURLToPath(new URL('../../..', import.meta.url));
export const webBuild = process.env.SCHROEFMAAT_WEB_BUILD ?? join(projectRoot, 'build-web');
export const replayDriver = process.env.SCHROEFMAAT_REPLAY ?? join(projectRoot, 'build', 'schroefmaat-replay');
export const pageFolder = join(webBuild, 'page');
export const singleFilePage = join(webBuild, 'single', 'schroefmaat.html');
