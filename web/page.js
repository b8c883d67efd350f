// @ts-check
// The page object: everything the page's scripts define lives in it, one part per script,
// and so does all the program's C++ calls (web/page_boundary.h). Besides it the scripts see
// only the program's shared constants (schroefmaatShared), the school's settings
// (schroefmaatSettings, from schroefmaat-config.js) and emscripten's Module, which only
// program.js and program_load.js touch.
/* exported schroefmaat */
const schroefmaat = {};
