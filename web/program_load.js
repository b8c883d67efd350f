// @ts-check
// The program's WebAssembly is compiled from the moment the page's scripts run, while the
// program's JavaScript is still on its way; the program then only instantiates it. The
// page's head names the file (its preload link, written by the build with the content name).
schroefmaat.programLoad = {
  compiled: WebAssembly.compileStreaming(
    fetch(/** @type {HTMLLinkElement} */ (document.querySelector('link[rel=preload][as=fetch]')).href, { credentials: 'same-origin' })),

  // A plain server sends no caching headers, so the browser may take this page from its cache
  // for days after a new version came (it judges freshness by the files' dates, and a copy that
  // keeps them answers its check with "not modified"), while the school's files come anew. The
  // version file, asked for past every cache, says which version the server has now; an older
  // page then loads the server's whole before its program starts. That load carries the
  // version it is for in the address, so a page loads anew at most once, and without an answer
  // from the server the page runs as it is. Resolves to true when this page may start, false
  // while the server's loads, or the note that stops the page.
  /** @returns {Promise<boolean | string>} */
  async checkVersion() {
    // A page that came through the service worker is the server's as it is now (the worker asks
    // past the cache), or the worker's own copy while the server does not answer.
    if (navigator.serviceWorker?.controller) return true;
    const pageVersionMeta = /** @type {HTMLMetaElement} */ (document.querySelector('meta[name=page-version]'));
    const versionLoadParameter = 'versie';
    const address = new URL(location.href);
    const loadedFor = address.searchParams.get(versionLoadParameter);
    address.searchParams.delete(versionLoadParameter);
    address.hash = '';
    let serverVersion = null;
    try {
      const response = await fetch(pageVersionMeta.dataset.file, { cache: 'no-store' });
      if (response.ok) serverVersion = (await response.text()).trim();
    } catch {
      // no server: the page as it is
    }
    if (serverVersion === null || serverVersion === pageVersionMeta.content) {
      if (loadedFor !== null) history.replaceState(history.state, '', address.href + location.hash);
      return true;
    }
    if (loadedFor !== null) return 'Deze pagina is niet de versie die op de server staat, ook niet na opnieuw laden. Laad de pagina later opnieuw.';
    // The page's own address anew in the browser's cache, so that the next visit finds it there.
    await fetch(address.href, { cache: 'reload' }).catch(() => /** @type {Response | null} */ (null));
    const versioned = new URL(address.href);
    versioned.searchParams.set(versionLoadParameter, serverVersion);
    location.replace(versioned.href + location.hash);
    return false;
  },

  /** @type {Promise<boolean | string>} */
  versionChecked: Promise.resolve(true),

  // Module.instantiateWasm (program.js): the program's imports, and where its instance goes.
  /** @param {WebAssembly.Imports} imports @param {(instance: WebAssembly.Instance, module: WebAssembly.Module) => void} receive */
  instantiate(imports, receive) {
    Promise.all([this.compiled, this.versionChecked])
      .then(([module, start]) => {
        if (typeof start === 'string') schroefmaat.webPage.ended(1, start);
        else if (start) return WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
        return null;
      })
      .catch((error) => schroefmaat.webPage.ended(1, 'Het programma kon niet laden: ' + error.message));
    return {};
  },
};

schroefmaat.programLoad.versionChecked = schroefmaat.programLoad.checkVersion();
