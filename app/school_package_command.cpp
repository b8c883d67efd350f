/*
 * Makes a zip for each of the kScormPackageKinds from one built package and the school's two
 * files. All input is read, and the page taken out of the package, before the first zip is
 * written, so an unreadable file leaves the folder as it was. The kinds are then made and written
 * one by one; the first failure ends the run, and zips already written stay.
 */
#include "app/school_package_command.h"

#include <cstring>
#include <filesystem>

#include "app/scorm_package.h"
#include "files/harmless_text.h"
#include "files/small_file.h"
#include "files/whole_file.h"

namespace {

// The built package holds the page, a few MiB; the settings file is a few lines.
constexpr std::uintmax_t kPackageMaxBytes = 256u * 1024 * 1024;

std::string whyUnread(const SmallFile& file) {
    switch (file.fault) {
    case FileFault::System: return std::strerror(file.error);
    case FileFault::Folder: return "het is een map";
    case FileFault::NotRegular: return "het is geen gewoon bestand";
    case FileFault::TooLarge: return "het is te groot (" + std::to_string(file.size) + " bytes)";
    case FileFault::None: break;
    }
    return "";
}

}  // namespace

// files needs at least three paths, since the count is not checked here: package, reference file,
// settings file.
int MakeSchoolPackages(const std::vector<std::string>& files, std::ostream& out, std::ostream& errors) {
    SmallFile read[3];
    for (std::size_t k = 0; k < 3; ++k) {
        read[k] = ReadSmallFile(files[k], kPackageMaxBytes);
        if (!read[k].read()) {
            errors << "schroefmaat: " << HarmlessText(files[k]) << " kan niet gelezen worden (" << whyUnread(read[k])
                   << ").\n";
            return 2;
        }
    }
    const ScormPackagePage page = PageOfScormPackage(read[0].bytes, HarmlessText(files[0]));
    if (!page.refusal.empty()) {
        errors << "schroefmaat: " << page.refusal << '\n';
        return 2;
    }
    // The struct wants settings before reference, the command line gives them the other way round,
    // hence 2 before 1.
    const ScormPackageFiles school{page.page, read[2].bytes, read[1].bytes};
    for (const ScormPackageKind& kind : kScormPackageKinds) {
        const ScormPackageMade made = MakeScormPackage(kind, school);
        if (!made.refusal.empty()) {
            errors << "schroefmaat: geen pakket gemaakt: " << made.refusal << '\n';
            return 2;
        }
        if (const auto failure = WriteWholeFile(kind.fileName, made.zip)) {
            errors << "schroefmaat: " << kind.fileName << " kan niet geschreven worden in "
                   << HarmlessText(std::filesystem::current_path().string()) << " (" << *failure << ").\n";
            return 1;
        }
        out << kind.label << ": " << HarmlessText((std::filesystem::current_path() / kind.fileName).string()) << '\n';
    }
    return 0;
}
