#pragma once
#include <string>
#include <vector>

#include "lesson_measuring/reference_file.h"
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
// of setting_keys.cpp.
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
