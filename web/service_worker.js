// @ts-check
// Keeps one version of the page whole, so that it starts without the network, and the
// school's own files as they came last. The page and the school's files are asked of the
// server past the browser's cache: a plain server sends no caching headers, and the browser
// would guess their freshness from the files' dates. The program's files are named after
// their content (pageVersion and programFiles come in front of this at build time), so any
// kept copy of one is the right one. A new version takes over only once all of its files
// are kept. The host's caches are shared by every application on it, and by every copy of
// the page on it: this worker's are named after its scope, and it deletes only its own.
const cachePrefix = 'schroefmaat ' + new URL(self.registration.scope).pathname + ' ';
const versionCache = cachePrefix + pageVersion;
const schoolCache = cachePrefix + 'school';
const pageFiles = ['index.html', 'manifest.webmanifest', 'icons/schroefmaat-192.png', 'icons/schroefmaat-512.png'];
const schoolFiles = [schroefmaatShared.pageSettingsFileName, schroefmaatShared.referenceFileName];
// A server that keeps silent this long counts as gone; for a while after, it is not waited
// for again, so that a start from the kept files waits once, not for each file.
const serverPatienceMs = 3000;
const silenceRememberedMs = 30000;
let serverSilentAt = -Infinity;

const here = (/** @type {string} */ file) => new URL(file, self.location.href).href;
const fileOf = (/** @type {string} */ url) => new URL(url).pathname.slice(new URL(self.registration.scope).pathname.length);

/** @param {string} url @param {RequestCache} cacheMode */
async function fromServer(url, cacheMode) {
  if (Date.now() - serverSilentAt < silenceRememberedMs) throw new Error('server silent');
  const abort = new AbortController();
  const timer = setTimeout(() => {
    serverSilentAt = Date.now();
    abort.abort();
  }, serverPatienceMs);
  try {
    const response = await fetch(url, { cache: cacheMode, signal: abort.signal });
    serverSilentAt = -Infinity;
    return response;
  } finally {
    clearTimeout(timer);
  }
}

// The reference file is kept as the page reads it: only up to its bound, whether or not
// the server gives its length (a compressing server does not).
/** @param {Cache} cache @param {string} url @param {Response} response */
async function keepReferenceFile(cache, url, response) {
  const limit = schroefmaatShared.referenceFileMaxBytes;
  const announced = response.headers.get('Content-Length');
  if (announced !== null && Number(announced) > limit) {
    await response.body.cancel();
    await cache.delete(url);
    return;
  }
  const reader = response.body.getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      await reader.cancel();
      await cache.delete(url);
      return;
    }
    parts.push(value);
  }
  await cache.put(url, new Response(new Blob(parts), { headers: { 'Content-Length': String(size) } }));
}

/** @param {string} file @param {Response} response */
async function keepSchoolFile(file, response) {
  const cache = await caches.open(schoolCache);
  const url = here(file);
  // A file taken away on the server is gone offline too: its 404 is what is kept.
  if (response.status === 404) await cache.put(url, new Response(null, { status: 404 }));
  else if (!response.ok || response.type !== 'basic') return;
  else if (file === schroefmaatShared.referenceFileName) await keepReferenceFile(cache, url, response);
  else await cache.put(url, response);
}

// The school's files: the server's as it is now, or its word that the file is not there;
// when the server gives neither, the copy kept last, marked with the server's answer.
/** @param {FetchEvent} event @param {string} file */
async function schoolFile(event, file) {
  const response = await fromServer(here(file), 'no-store').catch(() => /** @type {Response | null} */ (null));
  if (response && (response.ok || response.status === 404)) {
    event.waitUntil(keepSchoolFile(file, response.clone()));
    return response;
  }
  const kept = await caches.match(here(file), { cacheName: schoolCache });
  // A file kept as not there stands in only for a server that gives no answer.
  if (!kept || (kept.status === 404 && response)) return response || Response.error();
  const headers = new Headers(kept.headers);
  headers.set(schroefmaatShared.keptCopyHeader, String(response ? response.status : 0));
  return new Response(kept.body, { status: kept.status, statusText: kept.statusText, headers });
}

// The page and its small files: the server's, else this version's.
/** @param {string} url @param {RequestCache} cacheMode */
async function pageFile(url, cacheMode) {
  try {
    return await fromServer(url, cacheMode);
  } catch (error) {
    const kept = await caches.match(url, { cacheName: versionCache });
    if (kept) return kept;
    throw error;
  }
}

// A file the page loads only when asked for (the workbook's library): the server's, kept
// with this version once it came, so that it is there offline after.
/** @param {FetchEvent} event @param {string} url */
async function onDemandFile(event, url) {
  const response = await pageFile(url, 'no-cache');
  if (response.ok && response.type === 'basic') {
    const copy = response.clone();
    event.waitUntil(caches.open(versionCache).then((cache) => cache.put(url, copy)));
  }
  return response;
}

/** @param {Request} request */
async function programFile(request) {
  return (await caches.match(request.url, { cacheName: versionCache })) || fetch(request);
}

// Fails unless every file of this version came, and the page that came is this version's
// (a copy half done on the server would pair another page with these files).
async function keepVersion() {
  const cache = await caches.open(versionCache);
  try {
    const page = await fetch(here('index.html'), { cache: 'no-store' });
    const text = await page.clone().text();
    if (!page.ok || !text.includes('"page-version" content="' + pageVersion + '"')) throw new Error('index.html is of another version');
    await cache.put(here('index.html'), page);
    await Promise.all([...programFiles, ...pageFiles.slice(1)].map(async (file) => {
      const response = await fetch(here(file), { cache: 'no-cache' });
      if (!response.ok) throw new Error(file + ': ' + response.status);
      await cache.put(here(file), response);
    }));
  } catch (error) {
    await caches.delete(versionCache);
    throw error;
  }
  // The school's files are optional: a server without a reference file is fine.
  await Promise.all(schoolFiles.map((file) => fetch(here(file), { cache: 'no-store' })
    .then((response) => keepSchoolFile(file, response)).catch(() => /** @type {void | null} */ (null))));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepVersion().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(cachePrefix) && name !== versionCache && name !== schoolCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const file = fileOf(request.url);
  // The version file is the server's as it is now; a server that does not answer has none.
  if (file === versionFile) event.respondWith(fromServer(request.url, 'no-store').catch(() => new Response(null, { status: 504 })));
  else if (file === '' || file === 'index.html') event.respondWith(pageFile(here('index.html'), 'no-store'));
  else if (schoolFiles.includes(file)) event.respondWith(schoolFile(event, file));
  else if (programFiles.includes(file)) event.respondWith(programFile(request));
  else if (file === schroefmaatShared.sheetLibraryFile) event.respondWith(onDemandFile(event, request.url));
  else event.respondWith(pageFile(request.url, 'no-cache'));
});
