// The teacher's reference file for lesson 3. The program reads it from its working folder,
// named after the page's folder. A file that the teacher picks on the page is put there and
// kept in the browser until the teacher takes it away; without one, the file next to the
// page is put there before the program starts. Each time, the program's own reading tells
// the panel which file is in force and what lesson 3 will make of it.
const referenceFileName = schroefmaatShared.referenceFileName;
const referenceFolder = decodeURIComponent(new URL('.', location.href).pathname).replace(/(.)\/$/, '$1');
const referencePath = referenceFolder + '/' + referenceFileName;
const pageFromFolder = location.protocol === 'file:';
const pickedReferenceKey = 'schroefmaat-meetbestand';

// A new file each time: a file put there earlier must not lend its size to this one.
function storeReferenceFile(bytes) {
  FS.mkdirTree(referenceFolder);
  if (FS.analyzePath(referencePath).exists) FS.unlink(referencePath);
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

// found: { size, bytes } or, too large to take in, { size } alone.
function storeFound(found) {
  if (found.bytes) storeReferenceFile(found.bytes);
  else storeOversizedReferenceFile(found.size);
}

// What lesson 3 reads now: its own reading, compiled in.
function checkReferenceFile(where, picked) {
  const readable = Boolean(_webReadReferenceFile());
  const text = UTF8ToString(_webReferenceFileText());
  const notes = UTF8ToString(_webReferenceFileNotes()).split('\n').filter((note) => note !== '');
  teacherPanel.showReferenceFile(where, readable ? { sizes: text.split('\n'), notes, picked } : { fault: text, picked });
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

// The picked file, as kept: { name, size, bytes (unless too large) }, or null.
function pickedReferenceFile() {
  try {
    const kept = JSON.parse(localStorage.getItem(pickedReferenceKey));
    if (!kept) return null;
    const bytes = kept.data === undefined ? undefined : Uint8Array.from(atob(kept.data), (character) => character.charCodeAt(0));
    return { name: kept.name, size: kept.size, bytes };
  } catch {
    return null;
  }
}

// Whether the browser could keep it.
function keepPickedReferenceFile(name, size, bytes) {
  const kept = { name, size };
  if (bytes) kept.data = btoa(Array.from(bytes, (byte) => String.fromCharCode(byte)).join(''));
  try {
    localStorage.setItem(pickedReferenceKey, JSON.stringify(kept));
    return true;
  } catch {
    return false;
  }
}

function pickedWhere(name, kept) {
  return 'Gekozen meetbestand: ' + name + '. ' + (kept
    ? 'Het blijft in deze browser bewaard en geldt in plaats van ' + referenceFileName + ' bij de pagina, tot u het weghaalt.'
    : 'De browser kan het niet bewaren (de opslag is vol of niet toegestaan): het geldt alleen tot de pagina opnieuw laadt.');
}

// The file next to the page (fetching: its fetch), as lesson 3 will find it.
async function takeServedReferenceFile(fetching) {
  if (pageFromFolder) {
    return () => teacherPanel.showReferenceFile(
      'De pagina is uit een map geopend (file://). Dan laat de browser haar geen bestanden naast ' +
      'de pagina lezen, ook ' + referenceFileName + ' niet. Kies het meetbestand hieronder.', {});
  }
  const found = await fetching.catch(() => null);
  if (FS.analyzePath(referencePath).exists) FS.unlink(referencePath);
  if (!found) return () => teacherPanel.showReferenceFile('Er staat geen ' + referenceFileName + ' bij de pagina. Kies het meetbestand hieronder.', {});
  storeFound(found);
  return () => checkReferenceFile(referenceFileName + ' bij de pagina is geladen.', false);
}

// Asked for at once, while the program itself loads; not when a picked file is in force.
const keptPick = pickedReferenceFile();
const servedReferenceFile = keptPick || pageFromFolder ? Promise.resolve(null) : fetchReferenceFile();
let referenceCheck = null;  // what to show once the program's reading can run

Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdirTree(referenceFolder);
  FS.chdir(referenceFolder);
  if (keptPick) {
    storeFound(keptPick);
    referenceCheck = () => checkReferenceFile(pickedWhere(keptPick.name, true), true);
    return;
  }
  addRunDependency(referenceFileName);
  takeServedReferenceFile(servedReferenceFile).then((check) => {
    referenceCheck = check;
    removeRunDependency(referenceFileName);
  });
});

// The program's reading needs the run-time set up, which comes after the files are in place.
Module.onRuntimeInitialized = () => {
  if (referenceCheck) referenceCheck();
};

document.getElementById('reference-file').addEventListener('change', async (event) => {
  const file = event.target.files[0];
  event.target.value = '';
  if (!file || !runtimeInitialized || !teacherPanel.unlocked) return;
  // The size is known before a byte is read.
  const found = file.size > schroefmaatShared.referenceFileMaxBytes
    ? { size: file.size } : { size: file.size, bytes: new Uint8Array(await file.arrayBuffer()) };
  storeFound(found);
  checkReferenceFile(pickedWhere(file.name, keepPickedReferenceFile(file.name, found.size, found.bytes)), true);
});

document.getElementById('reference-forget').addEventListener('click', async (event) => {
  event.currentTarget.blur();
  if (!runtimeInitialized || !teacherPanel.unlocked) return;
  try {
    localStorage.removeItem(pickedReferenceKey);
  } catch {
    // nothing kept
  }
  (await takeServedReferenceFile(pageFromFolder ? null : fetchReferenceFile()))();
});
