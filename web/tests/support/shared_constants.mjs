// What the page shares with the program, as the web build made it from the program's tables
// (shared_constants.js): the tests take key texts, bounds and notes from there too.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { runInNewContext } from 'node:vm';
import { webBuild } from './paths.mjs';

export const sharedConstantsFile = join(webBuild, 'shared_constants.js');
export const sharedConstants = runInNewContext(`${readFileSync(sharedConstantsFile, 'utf8')}; schroefmaatShared`);
