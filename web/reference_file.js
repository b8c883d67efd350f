// The teacher's reference file for lesson 3. The program reads it from its working
// folder, named after the page's folder; the file next to the page is put there before the
// program starts, and a file that the teacher picks on the page replaces it. Each time, the
// program's own reading tells the panel what lesson 3 will make of it.
const referenceFileName = schroefmaatShared.referenceFileName;
const referenceFolder = decodeURIComponent(new URL('.', location.href).pathname).replace(/(.)\/$/, '$1');
const referencePath = referenceFolder + '/' + referenceFileName;
const pageFromFolder = location.protocol === 'file:';

function storeReferenceFile(bytes) {
  FS.mkdirTree(referenceFolder);
  FS.writeFile(referencePath, bytes);
}

// A file too large to take in: an empty file that tells its real size, so that the program
// refuses it by its size with its own words, as it refuses such a file on the desktop.
function storeOversizedReferenceFile(size) {
  storeReferenceFile(new Uint8Array(0));
  const node = FS.lookupPath(referencePath).node;
  node.node_ops = Object.assign({}, node.node_ops, {
    getattr: (which) => Object.assign(MEMFS.node_ops.getattr(which), { size }),
  });
}

// What lesson 3 reads now: its own reading, compiled in.
function checkReferenceFile(where) {
  const readable = Boolean(_webReadReferenceFile());
  const text = UTF8ToString(_webReferenceFileText());
  const notes = UTF8ToString(_webReferenceFileNotes()).split('\n').filter((note) => note !== '');
  teacherPanel.showReferenceFile(where, readable ? { sizes: text.split('\n'), notes } : { fault: text });
}

// Stops reading a served file once it is too large: its size is known from the headers, or
// from the bytes that came before it passed the limit.
async function fetchReferenceFile() {
  const response = await fetch(referenceFileName, { cache: 'no-store' });
  if (!response.ok) return null;
  const limit = schroefmaatShared.referenceFileMaxBytes;
  const announced = Number(response.headers.get('Content-Length'));
  if (announced > limit) {
    response.body.cancel();
    return { size: announced };
  }
  const parts = [];
  let size = 0;
  const reader = response.body.getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      reader.cancel();
      return { size };
    }
    parts.push(value);
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return { size, bytes };
}

function storeFetched(found) {
  if (found.bytes) storeReferenceFile(found.bytes);
  else storeOversizedReferenceFile(found.size);
}

let servedReferenceCheck = null;  // what to show once the program's reading can run

Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdirTree(referenceFolder);
  FS.chdir(referenceFolder);
  if (pageFromFolder) {
    servedReferenceCheck = () => teacherPanel.showReferenceFile(
      'De pagina is uit een map geopend (file://). Dan laat de browser haar geen bestanden naast ' +
      'de pagina lezen, ook ' + referenceFileName + ' niet. Kies het meetbestand hieronder.', {});
    return;
  }
  addRunDependency(referenceFileName);
  fetchReferenceFile()
    .catch(() => null)
    .then((found) => {
      if (found) storeFetched(found);
      servedReferenceCheck = found
        ? () => checkReferenceFile(referenceFileName + ' bij de pagina is geladen.')
        : () => teacherPanel.showReferenceFile('Er staat geen ' + referenceFileName + ' bij de pagina. Kies het meetbestand hieronder.', {});
      removeRunDependency(referenceFileName);
    });
});

// The program's reading needs the run-time set up, which comes after the files are in place.
Module.onRuntimeInitialized = () => {
  if (servedReferenceCheck) servedReferenceCheck();
};

document.getElementById('reference-file').addEventListener('change', async (event) => {
  const file = event.target.files[0];
  event.target.value = '';
  if (!file || !runtimeInitialized) return;
  // The size is known before a byte is read.
  if (file.size > schroefmaatShared.referenceFileMaxBytes) storeOversizedReferenceFile(file.size);
  else storeReferenceFile(new Uint8Array(await file.arrayBuffer()));
  checkReferenceFile('Gekozen meetbestand: ' + file.name + '.');
});
