#pragma once
#include <string>
#include <vector>

#include "settings/environment.h"
#include "settings/settings_error.h"
#include "settings/settings_values.h"

// Where the program's SCHROEFMAAT_CODE and SCHROEFMAAT_CODE_SHA256 are set, in the teacher's
// words, and how to mend an invalid value there: the desktop program's are environment
// variables, the web page's settings in its schroefmaat-config.js.
struct CodeVariablePlace {
    std::string place;  // of SCHROEFMAAT_CODE
    std::string mend;
    std::string hashPlace;  // of SCHROEFMAAT_CODE_SHA256
    std::string hashMend;
    std::string bothMend;  // when both are given
};
CodeVariablePlace CodeInEnvironment();

// The hash of the teacher's code from the value of SCHROEFMAAT_CODE (nullptr when unset):
// five letters A-Z, taken in capitals; KRAAL when unset. Throws SettingsError naming the
// rule otherwise.
std::string TeacherCodeSetting(const char* value, const CodeVariablePlace& where = CodeInEnvironment());

// Where a settings file may be, in order: $XDG_CONFIG_HOME/schroefmaat/schroefmaat.conf (by
// default under $HOME/.config), then schroefmaat/schroefmaat.conf in each folder of
// $XDG_CONFIG_DIRS and in systemFolder (see xdg_folders.h; the program's is
// kSystemConfigFolder).
std::vector<std::string> SettingsFileCandidates(const Environment& environment, const std::string& systemFolder);

// The user's own settings file, the school's (the first of the system folders that has one)
// and the one in systemFolder itself, each empty when nothing is at its path; a folder
// counts, as reading it tells what is wrong with it.
struct SettingsFiles {
    std::string own;
    std::string school;
    std::string builtIn;
};
SettingsFiles FindSettingsFiles(const Environment& environment, const std::string& systemFolder);

// The school's file is always read. When it says "vastgezet = ja", the settings it gives
// are fixed and the user's own file may only set the others; else the user's own file, if
// there is one, is read instead of it (the two are not merged). A final file in systemFolder
// holds whatever $XDG_CONFIG_DIRS names: the file the variable finds first (or the user's
// own) then sets only what it leaves open. Then SCHROEFMAAT_CODE or SCHROEFMAAT_CODE_SHA256
// (not both) over the code unless it is fixed. A try to change a fixed setting is left out
// and listed in ignored. A path given as ~/... is taken below $HOME. Throws SettingsError.
Settings ReadSettings(const Environment& environment, const std::string& systemFolder,
                      const CodeVariablePlace& codePlace = CodeInEnvironment());
