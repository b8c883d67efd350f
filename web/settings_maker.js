// The teacher's panel makes the settings lines from a code typed twice, with the program's
// own maker (the lines of schroefmaat --code-hash), and offers complete settings files to
// download. Nothing secret is shown: the code goes into the program and out of the fields.
// Hashing may wait for the browser's crypto: the program makes them when it can
// (program_calls.js), and each request is answered by a promise.
function settingsMakerField(id) {
  return document.getElementById(id);
}

// A file the browser saves; it works from a folder (file://) too.
function offerDownload(name, text) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

let madeSettingsFile = '';
let madePageSettingsFile = '';
// Each { texts: [code, again, reference, results] in the program's memory, final, resolve }.
const askedSettings = [];

async function makeSettings() {
  if (!runtimeInitialized) return;
  const code = settingsMakerField('maker-code');
  const again = settingsMakerField('maker-code-again');
  const texts = [code.value, again.value, settingsMakerField('maker-reference').value, settingsMakerField('maker-results').value]
    .map((text) => allocateUTF8(text));
  code.value = '';
  again.value = '';
  const made = await new Promise((resolve) => {
    askedSettings.push({
      texts, final: settingsMakerField('maker-final').checked, pupilName: settingsMakerField('maker-pupil-name').checked, resolve,
    });
    programCalls.ask('webMakeAskedSettings');
  });
  texts.forEach((pointer) => _free(pointer));
  const fault = settingsMakerField('maker-fault');
  fault.hidden = made;
  fault.textContent = made ? '' : UTF8ToString(_webMadeSettingsRefusal());
  settingsMakerField('maker-made').hidden = !made;
  if (!made) return;
  settingsMakerField('maker-settings-line').textContent = UTF8ToString(_webMadeSettingsLine());
  settingsMakerField('maker-page-line').textContent = UTF8ToString(_webMadePageLine());
  settingsMakerField('maker-rounds').textContent = 'De hash kost elke controle ' + schroefmaatShared.codeHashRounds +
    ' rondes PBKDF2 (een instelling mag er hoogstens ' + schroefmaatShared.mostCodeHashRounds + ' vragen).';
  madeSettingsFile = UTF8ToString(_webMadeSettingsFile());
  madePageSettingsFile = UTF8ToString(_webMadePageSettingsFile());
}

settingsMakerField('maker-make').addEventListener('click', makeSettings);
settingsMakerField('maker-download-settings').addEventListener('click', () =>
  offerDownload(schroefmaatShared.settingsFileName, madeSettingsFile));
settingsMakerField('maker-download-page').addEventListener('click', () =>
  offerDownload(schroefmaatShared.pageSettingsFileName, madePageSettingsFile));
