// The teacher's reference file for lesson 3. The program reads meetschr.ves from its working
// folder, named after the page's folder; the file next to the page is put there before the
// program starts, and a file that the teacher picks on the page replaces it.
const referenceFileName = 'meetschr.ves';
const referenceFolder = decodeURIComponent(new URL('.', location.href).pathname).replace(/(.)\/$/, '$1');

function storeReferenceFile(data) {
  FS.mkdirTree(referenceFolder);
  FS.writeFile(referenceFolder + '/' + referenceFileName, new Uint8Array(data));
}

function showReferenceStatus(text) {
  document.getElementById('reference-status').textContent = text;
}

Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdirTree(referenceFolder);
  FS.chdir(referenceFolder);
  addRunDependency(referenceFileName);
  // A page opened from a folder (file://) may not read files beside it: then it must be picked.
  fetch(referenceFileName, { cache: 'no-store' })
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .catch(() => null)
    .then((data) => {
      if (data) storeReferenceFile(data);
      showReferenceStatus(data ? 'meetschr.ves geladen.' : 'Geen meetschr.ves bij de pagina gevonden.');
      removeRunDependency(referenceFileName);
    });
});

document.getElementById('reference-file').addEventListener('change', async (event) => {
  const file = event.target.files[0];
  if (!file) return;
  storeReferenceFile(await file.arrayBuffer());
  showReferenceStatus('Meetbestand gekozen: ' + file.name + '.');
  event.target.value = '';
});
