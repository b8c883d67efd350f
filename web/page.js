// @ts-check
// The page object: each of the page's scripts puts its part in it (program, webPage,
// teacherPanel, ...), and the program's calls into the page (web/page_boundary.h) call its
// methods. Besides it the scripts see only the program's shared constants
// (schroefmaatShared), the school's settings (schroefmaatSettings, from schroefmaat-config.js)
// and, in program.js alone, emscripten's Module and run-time.
/* exported schroefmaat */
const schroefmaat = {};
