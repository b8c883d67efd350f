// Keeps the page's files so that it starts without the network. Every request goes to the
// server first, so a changed page, settings file or reference file counts at once; only
// when the server cannot be reached does the kept copy answer.
importScripts('shared_constants.js');

const cacheName = 'schroefmaat';
const pageFiles = ['./', 'index.html', 'index.js', 'index.wasm', 'schroefmaat-config.js', schroefmaatShared.referenceFileName,
  'manifest.webmanifest', 'icons/schroefmaat-192.png', 'icons/schroefmaat-512.png'];
// The page refuses a reference file over its bound by its size: such a file is not kept either.

function keepable(response) {
  if (!response.ok || response.type !== 'basic') return false;
  if (!new URL(response.url).pathname.endsWith('/' + schroefmaatShared.referenceFileName)) return true;
  const length = response.headers.get('Content-Length');
  return length !== null && Number(length) <= schroefmaatShared.referenceFileMaxBytes;
}

async function fromServer(request) {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetch(request);
    if (keepable(response)) await cache.put(request.url, response.clone());
    // A file taken away on the server is gone offline too.
    else if (response.status === 404) await cache.delete(request.url);
    return response;
  } catch (error) {
    const kept = await cache.match(request.url);
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('install', (event) => {
  // Files the server lacks (no reference file, say) are simply not kept.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    Promise.all(pageFiles.map((file) => fetch(file, { cache: 'no-store' })
      .then((response) => (keepable(response) ? cache.put(new URL(file, self.location).href, response) : null))
      .catch(() => null)))));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(fromServer(event.request));
});
