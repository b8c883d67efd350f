// Prints the schroefmaat-config.js of the learning platform's package: the default code as
// its hash, since everyone who can open the package can read the file.
#include <iostream>
#include <string>

#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/teacher_code.h"

// The code is the published default: a fixed salt keeps the package the same from build to
// build.
constexpr const char* kPackageSalt = "scorm12-pakket-1";  // kCodeSaltBytes long

int main() {
    std::cout << "// Settings of the schroefmaat package, read when a lesson opens. The teacher's code is\n"
                 "// given as its hash (schroefmaat --code-hash), never in the clear: the platform lets anyone\n"
                 "// who opens the lesson read this file. "
              << kMasteryScoreVariable
              << " may give the score out of 100\n"
                 "// from which a lesson counts as passed.\n"
                 "schroefmaatSettings = {\n  "
              << kCodeHashVariable << ": \"" << StretchedCodeHash(kDefaultTeacherCode, std::string(kPackageSalt))
              << "\",\n};\n";
}
