#pragma once

// Makes the settings asked for in the teacher's panel that wait in settings_maker.js, and
// answers each. Hashing may wait for the browser's crypto: only on a stack free to wait
// (program_calls.js).
extern "C" void webMakeAskedSettings();
