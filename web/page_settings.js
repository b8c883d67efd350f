// The settings of schroefmaat-config.js, next to the page, become the program's environment,
// as the environment variables of the desktop program: the teacher changes them without a
// new build, and the page shows none of them. The file is asked of the server at every load,
// past the browser's cache, from the moment the program's script runs. A file that loads but
// sets nothing, whose values cannot be read, or that names a setting the program does not
// know (a misspelt name would leave the published code in force) stops the program with a
// note, as the desktop program refuses such a settings file.
const pageSettingsFile = schroefmaatShared.pageSettingsFileName;
const pageSettingsLoad = new Promise((resolve) => {
  const script = document.createElement('script');
  script.src = pageSettingsFile + (location.protocol === 'file:' ? '' : '?' + Date.now());
  script.onload = () => resolve(true);
  script.onerror = () => resolve(false);
  document.head.append(script);
});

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
  pageSettingsLoad.then((loaded) => {
    if (!loaded) {
      teacherPanel.settingsNote('Er staat geen ' + pageSettingsFile + ' bij de pagina.');
      removeRunDependency(pageSettingsFile);
      return;
    }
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
