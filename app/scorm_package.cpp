/*
 * Puts a school's package together and takes the page back out of one. MakeScormPackage checks the
 * school's files first and returns a refusal in place of a zip at the first thing wrong; only then
 * is the manifest written and everything zipped. The settings file is JavaScript, but it is
 * searched as plain text, not run. PageOfScormPackage finds the page by the same kPageName it was
 * stored under.
 */
#include "app/scorm_package.h"

#include <optional>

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

bool isSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// Where the value of the first setting called name begins in schroefmaat-config.js: after the
// name, its closing quote if any, and a colon, with the spaces around it.
std::optional<std::size_t> settingValueAt(const std::string& settings, const std::string& name) {
    // A match counts only when a colon follows, so a name that is the start of a longer one is
    // passed over: looking for A, the text A_B: 1 stops at the underscore and the search goes on.
    for (std::size_t at = settings.find(name); at != std::string::npos; at = settings.find(name, at + 1)) {
        std::size_t next = at + name.size();
        if (next < settings.size() && (settings[next] == '\'' || settings[next] == '"')) ++next;
        while (next < settings.size() && isSpace(settings[next])) ++next;
        if (next == settings.size() || settings[next] != ':') continue;
        ++next;
        while (next < settings.size() && isSpace(settings[next])) ++next;
        return next;
    }
    return std::nullopt;
}

// The value of a setting as written in schroefmaat-config.js: between double quotes, or up to
// the next comma, brace or space.
std::optional<std::string> settingText(const std::string& settings, const char* name) {
    const std::optional<std::size_t> at = settingValueAt(settings, name);
    if (!at) return std::nullopt;
    // Both "72.5", and 72.5, give 72.5. A quote that is never closed falls through to the plain
    // form, and a colon at the very end gives an empty text, not nullopt.
    const std::size_t closing = settings.find('"', *at + 1);
    if (*at < settings.size() && settings[*at] == '"' && closing != std::string::npos)
        return settings.substr(*at + 1, closing - *at - 1);
    std::size_t end = *at;
    while (end < settings.size() && settings[end] != ',' && settings[end] != '}' && !isSpace(settings[end])) ++end;
    return settings.substr(*at, end - *at);
}

}  // namespace

ScormPackageMade MakeScormPackage(const ScormPackageKind& kind, const ScormPackageFiles& files) {
    const std::string settingsName = kPageSettingsFileName;
    // The name followed by a colon is enough; the value is not looked at.
    if (settingValueAt(files.settings, kCodeVariable))
        return {"", settingsName + " geeft de code leesbaar (" + kCodeVariable + "). Zet er de regel " +
                        kCodeHashVariable + " voor in die schroefmaat --code-hash geeft."};
    if (files.reference.size() > kReferenceFileMaxBytes)
        return {"", std::string(kReferenceFileName) +
                        " is te groot voor les 3: " + std::to_string(files.reference.size()) + " bytes, hoogstens " +
                        std::to_string(kReferenceFileMaxBytes) + "."};
    const std::optional<std::string> mastery = settingText(files.settings, kMasteryScoreVariable);
    try {
        // Called for its check alone: it throws on a bad score, and the manifest gets the text as
        // written.
        if (mastery) MasteryScoreSetting(mastery->c_str(), settingsName, "");
    } catch (const SettingsError& invalid) {
        return {"", invalid.problem};
    }
    // Must name what is zipped below, apart from the manifest itself.
    const std::vector<std::string> names = {kPageName, settingsName, kReferenceFileName};
    const std::string manifest = ScormManifest(kind, mastery ? *mastery : std::to_string(kDefaultMasteryScore), names);
    return {StoredZip({{kManifestName, manifest},
                       {kPageName, files.page},
                       {settingsName, files.settings},
                       {kReferenceFileName, files.reference}}),
            ""};
}

ScormPackagePage PageOfScormPackage(const std::string& zip, const std::string& name) {
    // An unreadable zip and one without the page get the same refusal.
    if (const auto entries = ReadStoredZip(zip))
        for (const ZipEntry& entry : *entries)
            if (entry.name == kPageName) return {entry.data, ""};
    return {"", name + " is geen pakket zoals de build het maakt (" + kBaseScormPackage.fileName + ")."};
}
