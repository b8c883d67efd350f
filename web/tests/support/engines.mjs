// The browser engines that the scenario, panel and offline tests run in: Chromium, and
// Firefox ESR where it is installed (else its tests are skipped, saying why).
import { launchBrowser } from './browser.mjs';
import { firefoxAbsent, launchFirefox } from './firefox.mjs';

// { name, launch, absent, chromium }: absent says why the engine cannot run here, or is null.
export const pageEngines = [
  { name: 'Chromium', launch: () => launchBrowser(), absent: null, chromium: true },
  { name: 'Firefox', launch: launchFirefox, absent: firefoxAbsent, chromium: false },
];
