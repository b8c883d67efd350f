// The browser engines that the scenario, panel and offline tests run in: Chromium, and
// Firefox ESR where it is installed (else its tests are skipped, saying why).
import { launchBrowser, launchBrowserSession } from './browser.mjs';
import { firefoxAbsent, launchFirefox, launchFirefoxSession } from './firefox.mjs';

// { name, launch, launchSession, absent, chromium }: launchSession(profileFolder, host) starts
// a browser with a persistent profile, where the host name is this machine; absent says why
// the engine cannot run here, or is null.
export const pageEngines = [
  {
    name: 'Chromium',
    launch: () => launchBrowser(),
    launchSession: (profileFolder, host) => launchBrowserSession(profileFolder, [`--host-resolver-rules=MAP ${host} 127.0.0.1`]),
    absent: null,
    chromium: true,
  },
  {
    name: 'Firefox',
    launch: () => launchFirefox(),
    launchSession: (profileFolder, host) => launchFirefoxSession(profileFolder, [host]),
    absent: firefoxAbsent,
    chromium: false,
  },
];
