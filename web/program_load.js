// @ts-check
// The program's WebAssembly is compiled from the moment the page's scripts run, while the
// program's JavaScript is still on its way; the program then only instantiates it. The
// page's head names the file (its preload link, written by the build with the content name).
schroefmaat.programLoad = {
  compiled: WebAssembly.compileStreaming(
    fetch(/** @type {HTMLLinkElement} */ (document.querySelector('link[rel=preload][as=fetch]')).href, { credentials: 'same-origin' })),

  // Module.instantiateWasm (program.js): the program's imports, and where its instance goes.
  /** @param {WebAssembly.Imports} imports @param {(instance: WebAssembly.Instance, module: WebAssembly.Module) => void} receive */
  instantiate(imports, receive) {
    this.compiled
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch((error) => schroefmaat.webPage.ended(1, 'Het programma kon niet laden: ' + error.message));
    return {};
  },
};
