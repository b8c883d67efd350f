// The settings of schroefmaat-config.js, next to the page, become the program's environment,
// as the environment variables of the desktop program: the teacher changes them without a
// new build, and the page shows none of them. The file is asked of the server at every load,
// past the browser's cache, from the moment the program's script runs (school_file.js). A
// file that the server does not give stops the program with a note; so does a file that
// loads but sets nothing, whose values cannot be read, or that names a setting the program
// does not know (a misspelt name would leave the published code in force), as the desktop
// program refuses such a settings file.
const pageSettingsFile = schroefmaatShared.pageSettingsFileName;

// Runs the file as a script of the page: from its address, resolving to whether it ran, or
// from its text, at once (a script from a blob's address would wait its turn to load).
function runPageSettings({ address, text }) {
  const script = document.createElement('script');
  if (text !== undefined) {
    script.textContent = text;
    document.head.append(script);
    return Promise.resolve(true);
  }
  return new Promise((resolve) => {
    script.src = address;
    script.onload = () => resolve(true);
    script.onerror = () => resolve(false);
    document.head.append(script);
  });
}

// Resolves as fetchSchoolFile does, once a file that came has run. Opened from a folder, the
// page cannot ask for the file, only run it, and cannot tell a file it may not read from one
// that is not there.
const pageSettingsLoad = location.protocol === 'file:'
  ? runPageSettings({ address: pageSettingsFile }).then((ran) => (ran ? { kind: 'read', kept: null } : { kind: 'absent' }))
  : fetchSchoolFile(pageSettingsFile).then(async (found) => {
    if (found.kind === 'read') await runPageSettings({ text: await found.response.text() });
    return found;
  }).catch(() => ({ kind: 'fault', answer: serverAnswerOf(0) }));

// The settings as [name, value] pairs; throws a note for the page when they are not usable.
function readPageSettings() {
  const invalid = pageSettingsFile + ' bevat een fout: het zet geen geldige instellingen.';
  let settings;
  try {
    if (typeof schroefmaatSettings !== 'object' || schroefmaatSettings === null) throw new Error('no settings');
    settings = Object.entries(schroefmaatSettings).map(([name, value]) => [name, String(value)]);
  } catch (error) {
    throw invalid;
  }
  if (settings.length === 0) throw invalid;
  const known = schroefmaatShared.settingNames;
  const unknown = settings.find(([name]) => !known.includes(name));
  if (unknown) {
    throw pageSettingsFile + ' bevat een onbekende instelling: ' + unknown[0] + '. Bekende instellingen zijn: ' +
      known.join(', ') + '. Let op de spelling.';
  }
  return settings;
}

Module.preRun = [].concat(Module.preRun || [], () => {
  addRunDependency(pageSettingsFile);
  pageSettingsLoad.then((found) => {
    if (found.kind === 'absent') {
      teacherPanel.settingsNote('Er staat geen ' + pageSettingsFile + ' bij de pagina.');
      removeRunDependency(pageSettingsFile);
      return;
    }
    if (found.kind === 'fault') {
      webPage.ended(2, pageSettingsFile + ' bij de pagina kon niet gelezen worden: ' + found.answer + '.');
      return;  // the dependency stays: the program does not start
    }
    if (found.kept) teacherPanel.settingsNote(keptCopyNote(pageSettingsFile, found.kept));
    try {
      readPageSettings().forEach(([name, value]) => {
        ENV[name] = value;
      });
    } catch (note) {
      webPage.ended(2, note);
      return;  // the dependency stays: the program does not start
    }
    removeRunDependency(pageSettingsFile);
  });
});
