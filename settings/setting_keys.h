#pragma once
#include <string>
#include <vector>

#include "settings/settings_values.h"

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

// A key of the settings file: its name, in Dutch what it means (the guide's table of the keys
// says it word for word), the setting it gives, and its rule: the value as kept, from the
// value as written, or a SettingsError naming place with the problem and how to mend it.
struct SettingKey {
    const char* name;
    const char* explanation;
    Setting Settings::*setting;
    std::string (*rule)(const std::string& value, const std::string& place);
};

// Every key of the settings file, in the order --help and the messages name them. A new key
// is one line in this table (setting_keys.cpp); the man page and the guide list them all.
const std::vector<SettingKey>& SettingKeys();
// Their names in that order, with ", " between them.
std::string SettingKeyNames();

// The rule of the leerlingnaam setting and of SCHROEFMAAT_LEERLINGNAAM (ja or nee): returns
// the value, or throws SettingsError naming place.
std::string PupilNameValue(const std::string& value, const std::string& place);
