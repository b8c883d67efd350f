// The school's package for the teacher's panel on the page: the desktop program's own
// (schroefmaat --schoolpakket), on the files the panel put in its folder, each by its name.
#include <emscripten.h>

#include <string>

#include "app/scorm_package.h"
#include "files/small_file.h"
#include "files/whole_file.h"
#include "lesson_measuring/reference_file.h"
#include "settings/page_settings_file.h"
#include "web/page_boundary.h"
#include "web/school_package_folder.h"

namespace {

std::string refusal;

// The file the panel put there (empty when it is not there).
std::string readWhole(const std::string& name) {
    return ReadSmallFile(std::string(kSchoolPackageFolder) + "/" + name, kScormPackageFileMaxBytes).bytes;
}

}  // namespace

// The package of kind (its index in kScormPackageKinds) into kSchoolPackageMade; why not,
// in Dutch, or an empty text when it was made.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webSchoolPackage(int kind) {
    if (kind < 0 || kind >= static_cast<int>(std::size(kScormPackageKinds))) return "Die soort pakket is er niet.";
    const ScormPackagePage page = PageOfScormPackage(readWhole(kBaseScormPackage.fileName), kBaseScormPackage.fileName);
    if (!page.refusal.empty()) {
        refusal = page.refusal;
        return refusal.c_str();
    }
    const ScormPackageMade made = MakeScormPackage(
        kScormPackageKinds[kind], {page.page, readWhole(kPageSettingsFileName), readWhole(kReferenceFileName)});
    refusal = made.refusal;
    if (refusal.empty()) {
        if (const auto failure = WriteWholeFile(kSchoolPackageMade, made.zip))
            refusal = std::string("Het pakket kon niet worden gemaakt: ") + *failure + ".";
    }
    return refusal.c_str();
}
