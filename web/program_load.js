// The program's WebAssembly is compiled from the moment the page's scripts run, while the
// program's JavaScript is still on its way; the program then only instantiates it. The
// page's head names the file (its preload link, written by the build with the content name).
var Module = typeof Module === 'object' ? Module : {};
const programCompiled = WebAssembly.compileStreaming(
  fetch(document.querySelector('link[rel=preload][as=fetch]').href, { credentials: 'same-origin' }));
Module.instantiateWasm = (imports, receive) => {
  programCompiled
    .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
    .catch((error) => webPage.ended(1, 'Het programma kon niet laden: ' + error.message));
  return {};
};
