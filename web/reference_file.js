// The teacher's reference file for lesson 3. The page hands it to the program as it finds it
// (the bytes, or only the size of a file too large to take in), and lesson 3 reads what was
// handed over; its refusal names the page's folder, the program's working folder. A file
// that the teacher picks on the page is kept in the browser until the teacher takes it away;
// without one, the file next to the page is handed over before the program starts. Each
// time, the program's own reading tells the panel which file is in force and what lesson 3
// will make of it.
const referenceFileName = schroefmaatShared.referenceFileName;
const referenceFolder = decodeURIComponent(new URL('.', location.href).pathname).replace(/(.)\/$/, '$1');
const pageFromFolder = location.protocol === 'file:';
const pickedReferenceKey = 'schroefmaat-meetbestand';

// found: { size, bytes } or, too large to take in, { size } alone; { refused } with the
// server's status for one it did not give; null: no file.
function handOverReferenceFile(found) {
  if (!found) {
    _webTakeAwayReferenceFile();
  } else if (found.refused !== undefined) {
    _webHandReferenceFileRefusal(found.refused);
  } else if (!found.bytes) {
    _webHandReferenceFileSize(found.size);
  } else {
    // HEAPU8 only after the room is made: making it may grow the memory.
    const room = _webReferenceFileRoom(found.bytes.length);
    HEAPU8.set(found.bytes, room);
    _webHandReferenceFileBytes();
  }
}

// What lesson 3 reads now: its own reading, compiled in.
function checkReferenceFile(where, picked) {
  const readable = Boolean(_webReadReferenceFile());
  const text = UTF8ToString(_webReferenceFileText());
  const notes = UTF8ToString(_webReferenceFileNotes()).split('\n').filter((note) => note !== '');
  teacherPanel.showReferenceFile(where, readable ? { sizes: text.split('\n'), notes, picked } : { fault: text, picked });
}

// The served file as handOverReferenceFile takes it, with answer (why the server did not
// give it) and kept (the server's answer that a kept copy stands in for) for the panel. Stops
// reading once the file is too large: its size is known from the headers, or from the bytes
// that came before it passed the limit.
async function fetchReferenceFile() {
  const served = await fetchSchoolFile(referenceFileName);
  if (served.kind === 'absent') return null;
  if (served.kind === 'fault') return { refused: served.status, answer: served.answer };
  // Not destructured: the optimiser of the program's script drops such a declaration.
  const response = served.response;
  const kept = served.kept;
  const limit = schroefmaatShared.referenceFileMaxBytes;
  const announced = Number(response.headers.get('Content-Length'));
  if (announced > limit) {
    response.body.cancel();
    return { size: announced, kept };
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
      return { size, kept };
    }
    parts.push(value);
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return { size, bytes, kept };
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

// The file next to the page (fetching: its fetch), as lesson 3 will find it: { found, show },
// show telling the panel of it once the program's reading can run.
async function servedReferenceFile(fetching) {
  if (pageFromFolder) {
    return { found: null, show: () => teacherPanel.showReferenceFile(
      'De pagina is uit een map geopend (file://). Dan laat de browser haar geen bestanden naast ' +
      'de pagina lezen, ook ' + referenceFileName + ' niet. Kies het meetbestand hieronder.', {}) };
  }
  const found = await fetching.catch(() => ({ refused: 0, answer: serverAnswerOf(0) }));
  if (!found) {
    return { found: null, show: () => teacherPanel.showReferenceFile('Er staat geen ' + referenceFileName + ' bij de pagina. Kies het meetbestand hieronder.', {}) };
  }
  if (found.refused !== undefined) {
    return { found, show: () => checkReferenceFile(referenceFileName + ' bij de pagina kon niet gelezen worden: ' + found.answer + '.', false) };
  }
  const where = referenceFileName + ' bij de pagina is geladen.' + (found.kept ? ' ' + keptCopyNote(referenceFileName, found.kept) : '');
  return { found, show: () => checkReferenceFile(where, false) };
}

function takeReferenceFile({ found, show }) {
  handOverReferenceFile(found);
  show();
}

// Asked for at once, while the program itself loads; not when a picked file is in force.
const keptPick = pickedReferenceFile();
const servedReferenceFetch = keptPick || pageFromFolder ? Promise.resolve(null) : fetchReferenceFile();
let referenceStart = null;  // { found, show } for the program's start

Module.preRun = [].concat(Module.preRun || [], () => {
  // The folder lesson 3's refusal names, as the desktop names its own.
  FS.mkdirTree(referenceFolder);
  FS.chdir(referenceFolder);
  if (keptPick) {
    referenceStart = { found: keptPick, show: () => checkReferenceFile(pickedWhere(keptPick.name, true), true) };
    return;
  }
  addRunDependency(referenceFileName);
  servedReferenceFile(servedReferenceFetch).then((start) => {
    referenceStart = start;
    removeRunDependency(referenceFileName);
  });
});

// The program takes the file once its run-time is set up, before its main starts.
Module.onRuntimeInitialized = () => takeReferenceFile(referenceStart);

document.getElementById('reference-file').addEventListener('change', async (event) => {
  const file = event.target.files[0];
  event.target.value = '';
  if (!file || !runtimeInitialized || !teacherPanel.unlocked) return;
  // The size is known before a byte is read.
  const found = file.size > schroefmaatShared.referenceFileMaxBytes
    ? { size: file.size } : { size: file.size, bytes: new Uint8Array(await file.arrayBuffer()) };
  handOverReferenceFile(found);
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
  takeReferenceFile(await servedReferenceFile(pageFromFolder ? null : fetchReferenceFile()));
});
