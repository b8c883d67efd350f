#pragma once

// The names a teacher writes: the settings file's name and keys, and the variables that give
// the code (the desktop program's environment, the page's schroefmaat-config.js).
inline constexpr const char* kSettingsFileName = "schroefmaat.conf";  // in a schroefmaat/ folder

inline constexpr const char* kCodeKey = "leraarscode";
inline constexpr const char* kCodeHashKey = "leraarscode-sha256";
inline constexpr const char* kReferenceFileKey = "meetbestand";
inline constexpr const char* kResultsKey = "resultaten";
inline constexpr const char* kFinalKey = "vastgezet";
inline constexpr const char* kPupilNameKey = "leerlingnaam";

inline constexpr const char* kCodeVariable = "SCHROEFMAAT_CODE";
inline constexpr const char* kCodeHashVariable = "SCHROEFMAAT_CODE_SHA256";
// Wins over leerlingnaam as the code variables do over the code.
inline constexpr const char* kPupilNameVariable = "SCHROEFMAAT_LEERLINGNAAM";
// The page's score out of 100 from which a lesson counts as passed, in a learning platform
// that gives none.
inline constexpr const char* kMasteryScoreVariable = "SCHROEFMAAT_BEHEERSINGSSCORE";
// The page's schroefmaat-config.js sets these and no others.
inline constexpr const char* kPageVariables[] = {kCodeVariable, kCodeHashVariable, kPupilNameVariable,
                                                 kMasteryScoreVariable};
