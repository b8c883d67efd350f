// @ts-check
// Served from a web server the page can be installed, and then starts without the network:
// the service worker keeps its files. Browsers allow that only on a secure origin (https,
// or this computer itself); elsewhere the panel says why it does not happen.
if (location.protocol === 'http:' || location.protocol === 'https:') {
  const manifest = Object.assign(document.createElement('link'), { rel: 'manifest', href: 'manifest.webmanifest' });
  document.head.append(manifest);
  if (!window.isSecureContext || !('serviceWorker' in navigator)) {
    schroefmaat.teacherPanel.offlineNote('Installeren en werken zonder netwerk kan alleen als de pagina via https komt ' +
      '(of vanaf deze computer zelf). Zet de pagina op een server met https, of gebruik het losse bestand schroefmaat.html.');
  } else {
    // Registered under this version's name: a new version's worker is always fetched anew.
    const version = /** @type {HTMLMetaElement} */ (document.querySelector('meta[name=page-version]')).content;
    navigator.serviceWorker.register('service_worker.js?version=' + version, { updateViaCache: 'none' }).catch(() => {});
  }
}
