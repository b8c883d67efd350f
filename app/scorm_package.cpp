#include "app/scorm_package.h"

#include <optional>
#include <regex>

#include "app/scorm_manifest.h"
#include "files/zip_reader.h"
#include "files/zip_writer.h"
#include "lesson_measuring/reference_file.h"
#include "results/lesson_outcome.h"
#include "results/mastery_score.h"
#include "settings/page_settings_file.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

namespace {

constexpr const char* kPageName = "index.html";
constexpr const char* kManifestName = "imsmanifest.xml";

// The value of a setting as written in schroefmaat-config.js, quoted or not.
std::optional<std::string> settingText(const std::string& settings, const char* name) {
    const std::regex pattern(std::string(name) + "['\"]?\\s*:\\s*(?:\"([^\"]*)\"|([^,}\\s]*))");
    std::smatch found;
    if (!std::regex_search(settings, found, pattern)) return std::nullopt;
    return found[1].matched ? found[1].str() : found[2].str();
}

}  // namespace

ScormPackageMade MakeScormPackage(const ScormPackageKind& kind, const ScormPackageFiles& files) {
    const std::string settingsName = kPageSettingsFileName;
    if (std::regex_search(files.settings, std::regex(std::string(kCodeVariable) + "['\"]?\\s*:")))
        return {"", settingsName + " geeft de code leesbaar (" + kCodeVariable + "). Zet er de regel " +
                        kCodeHashVariable + " voor in die schroefmaat --code-hash geeft."};
    if (files.reference.size() > kReferenceFileMaxBytes)
        return {"", std::string(kReferenceFileName) +
                        " is te groot voor les 3: " + std::to_string(files.reference.size()) + " bytes, hoogstens " +
                        std::to_string(kReferenceFileMaxBytes) + "."};
    const std::optional<std::string> mastery = settingText(files.settings, kMasteryScoreVariable);
    try {
        if (mastery) MasteryScoreSetting(mastery->c_str(), settingsName, "");
    } catch (const SettingsError& invalid) {
        return {"", invalid.problem};
    }
    const std::vector<std::string> names = {kPageName, settingsName, kReferenceFileName};
    const std::string manifest = ScormManifest(kind, mastery ? *mastery : std::to_string(kDefaultMasteryScore), names);
    return {StoredZip({{kManifestName, manifest},
                       {kPageName, files.page},
                       {settingsName, files.settings},
                       {kReferenceFileName, files.reference}}),
            ""};
}

ScormPackagePage PageOfScormPackage(const std::string& zip, const std::string& name) {
    if (const auto entries = ReadStoredZip(zip))
        for (const ZipEntry& entry : *entries)
            if (entry.name == kPageName) return {entry.data, ""};
    return {"", name + " is geen pakket zoals de build het maakt (" + kBaseScormPackage.fileName + ")."};
}
