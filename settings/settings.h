#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "lesson_measuring/reference_file.h"
#include "settings/environment.h"
#include "settings/setting_origin.h"
#include "settings/teacher_code.h"

// One setting's value and where it came from.
struct Setting {
    std::string value;
    SettingOrigin origin;
    bool fixed = false;  // given by the school's final settings file: nothing overrides it
};

// A pupil's try to change what the school fixed: left out, and shown by --check. key is the
// settings file's key as written; empty for a variable, which origin names.
struct IgnoredSetting {
    std::string key;
    SettingOrigin origin;
};

inline constexpr const char* kDefaultTeacherCode = "KRAAL";
inline constexpr const char* kYes = "ja";
inline constexpr const char* kNo = "nee";

// What the program runs with. A new setting is a field here and one line in the key table
// of settings_file.cpp.
struct Settings {
    Setting teacherCodeHash{TeacherCodeHash(kDefaultTeacherCode), {}};  // the code's hash only
    // Paths: one without / in front counts from the start folder; ~/ is the home folder.
    Setting referenceFile{kReferenceFileName, {}};
    Setting resultsFile{"", {}};         // see ResultsPlaceOf
    Setting pupilName{kNo, {}};          // kYes: lessons 2 and 3 first ask the pupil's name (personal data)
    Setting schoolFinal{kNotFinal, {}};  // "ja": the school's file fixes every setting it gives

    std::string schoolFile;  // the school's settings file when it is final, else empty
    std::string file;        // the other settings file read, empty when there was none
    std::vector<IgnoredSetting> ignored;

    // Whether a code other than the published default is in force.
    bool ownTeacherCode() const { return !MatchesTeacherCode(teacherCodeHash.value, kDefaultTeacherCode); }
    bool isFinal() const { return schoolFinal.value == kFinal; }
    bool asksPupilName() const { return pupilName.value == kYes; }

    static constexpr const char* kFinal = "ja";
    static constexpr const char* kNotFinal = "nee";
};

// An invalid setting, in Dutch: what is wrong, where (a file and line, or the variable) and
// how to mend it. what() holds all three for standard error. Never holds a code's value.
struct SettingsError : std::runtime_error {
    SettingsError(const std::string& problem, const std::string& place, const std::string& mend);
    std::string problem;
    std::string place;
    std::string mend;
};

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

// What is wrong with a hash that asks more rounds than kMostCodeHashIterations, and how to
// mend it, wherever it is given.
std::string TooManyRoundsProblem();
std::string TooManyRoundsMend();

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
