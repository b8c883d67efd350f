// Served from a web server the page can be installed, and then starts without the network:
// the service worker keeps its files.
if (location.protocol === 'http:' || location.protocol === 'https:') {
  const manifest = Object.assign(document.createElement('link'), { rel: 'manifest', href: 'manifest.webmanifest' });
  document.head.append(manifest);
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js').catch(() => {});
}
