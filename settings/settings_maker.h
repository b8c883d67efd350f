#pragma once
#include <optional>
#include <string>

#include "settings/code_hash_lines.h"

// What a teacher fills in to have settings made without a terminal (the web page's
// teacher's panel): the code typed twice, the paths to set (empty: left out), whether the
// school's settings are fixed and whether lessons 2 and 3 ask the pupil's name.
struct SettingsRequest {
    std::string code;
    std::string codeAgain;
    std::string referenceFile;
    std::string resultsFile;
    bool final = false;
    bool asksPupilName = false;
};

enum class SettingsMakerRefusal { NotACode, CodesDiffer, PathNotOneLine };

// The refusal's Dutch text.
std::string SettingsMakerRefusalText(SettingsMakerRefusal refusal);

// The code's two lines as --code-hash prints them, a complete settings file for the desktop
// program and a complete schroefmaat-config.js for the page; or why none was made.
struct MadeSettings {
    std::optional<SettingsMakerRefusal> refusal;
    CodeHashLines lines;
    std::string settingsFile;
    std::string pageSettingsFile;
};

// The code is hashed with a fresh salt, then both typings are wiped.
MadeSettings MakeSettings(SettingsRequest& request);
