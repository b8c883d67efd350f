// The school's package for the teacher's panel on the page: the desktop program's own
// (schroefmaat --schoolpakket), on the files the panel put in its folder, each by its name.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "app/scorm_package.h"
#include "lesson_measuring/reference_file.h"
#include "settings/page_settings_file.h"
#include "web/page_boundary.h"
#include "web/school_package_folder.h"

namespace {

std::string refusal;

// The file the panel put there (empty when it is not there).
std::string readWhole(const std::string& name) {
    std::string bytes;
    if (std::FILE* file = std::fopen((std::string(kSchoolPackageFolder) + "/" + name).c_str(), "rb")) {
        char block[65536];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) bytes.append(block, got);
        std::fclose(file);
    }
    return bytes;
}

bool writeWhole(const char* path, const std::string& bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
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
    if (refusal.empty() && !writeWhole(kSchoolPackageMade, made.zip)) refusal = "Het pakket kon niet worden bewaard.";
    return refusal.c_str();
}
