// The settings of schroefmaat-config.js, next to the page, become the program's environment,
// as the environment variables of the desktop program: the teacher changes them without a
// new build, and the page shows none of them.
Module.preRun = [].concat(Module.preRun || [], () => {
  if (!schroefmaatSettingsLoaded) return;
  if (typeof schroefmaatSettings !== 'object' || schroefmaatSettings === null) {
    webPage.ended(2, 'schroefmaat-config.js bevat een fout.');
    addRunDependency('valid settings');  // never met: the program does not start
    return;
  }
  for (const name of Object.keys(schroefmaatSettings)) ENV[name] = String(schroefmaatSettings[name]);
});
