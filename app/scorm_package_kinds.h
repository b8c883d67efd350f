#pragma once

// The packages for a learning platform: each of the two SCORM versions with the three lessons
// as one activity, or with one lesson alone (one SCO each), so each can get its own grade.
enum class ScormVersion { Scorm12, Scorm2004 };

struct ScormPackageKind {
    ScormVersion version;
    int lesson;            // 1-3, or 0 for all three
    const char* fileName;  // of the zip
    const char* label;     // the teacher's choice on the page
};

inline constexpr ScormPackageKind kScormPackageKinds[] = {
    {ScormVersion::Scorm12, 0, "schroefmaat-scorm12.zip", "SCORM 1.2, de drie lessen samen"},
    {ScormVersion::Scorm12, 1, "schroefmaat-scorm12-les1.zip", "SCORM 1.2, alleen les 1"},
    {ScormVersion::Scorm12, 2, "schroefmaat-scorm12-les2.zip", "SCORM 1.2, alleen les 2"},
    {ScormVersion::Scorm12, 3, "schroefmaat-scorm12-les3.zip", "SCORM 1.2, alleen les 3"},
    {ScormVersion::Scorm2004, 0, "schroefmaat-scorm2004.zip", "SCORM 2004, de drie lessen samen"},
    {ScormVersion::Scorm2004, 1, "schroefmaat-scorm2004-les1.zip", "SCORM 2004, alleen les 1"},
    {ScormVersion::Scorm2004, 2, "schroefmaat-scorm2004-les2.zip", "SCORM 2004, alleen les 2"},
    {ScormVersion::Scorm2004, 3, "schroefmaat-scorm2004-les3.zip", "SCORM 2004, alleen les 3"},
};

// The built package the school's are made from (its page is theirs), beside the served page.
inline constexpr const ScormPackageKind& kBaseScormPackage = kScormPackageKinds[0];
