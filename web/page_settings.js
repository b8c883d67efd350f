// The settings of schroefmaat-config.js, next to the page, become the program's environment,
// as the environment variables of the desktop program: the teacher changes them without a
// new build, and the page shows none of them. A file that loads but sets nothing, or whose
// values cannot be read, stops the program with a note: a teacher who meant to set a code
// must not find the published one in force.
Module.preRun = [].concat(Module.preRun || [], () => {
  if (!schroefmaatSettingsLoaded) {
    teacherPanel.settingsNote('Er staat geen schroefmaat-config.js bij de pagina.');
    return;
  }
  let settings;
  try {
    if (typeof schroefmaatSettings !== 'object' || schroefmaatSettings === null) throw new Error('no settings');
    settings = Object.entries(schroefmaatSettings).map(([name, value]) => [name, String(value)]);
    if (settings.length === 0) throw new Error('no settings');
  } catch (error) {
    webPage.ended(2, 'schroefmaat-config.js bevat een fout: het zet geen geldige instellingen.');
    addRunDependency('valid settings');  // never met: the program does not start
    return;
  }
  settings.forEach(([name, value]) => {
    ENV[name] = value;
  });
});
