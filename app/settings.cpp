/*
 * Finds the settings file, reads it and lets the environment have the last word on the teacher's
 * code. readSettings drives it: findSettingsFile takes the first candidate that is there,
 * applySettingsFile fills the settings from it, and a code or hash in the environment then
 * replaces the file's. A code from the environment is kept only as its hash. Faults in those
 * variables are thrown as SettingsError, with the place and the remedy from the caller's
 * CodeVariablePlace.
 */
#include "app/settings.h"

#include <algorithm>
#include <filesystem>

#include "app/settings_file.h"
#include "app/teacher_code.h"

namespace {

constexpr const char* kCodeVariable = "SCHROEFMAAT_CODE";
constexpr const char* kCodeHashVariable = "SCHROEFMAAT_CODE_SHA256";
constexpr const char* kFileInFolder = "schroefmaat/schroefmaat.conf";

// An unset variable and an empty one look the same to the callers.
std::string variable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr ? value : "";
}

// A settings file is looked for only below absolute folders, so the start folder never
// decides which file is read.
bool usableFolder(const std::string& folder) { return !folder.empty() && folder.front() == '/'; }

// Anything at all at the path, even a folder or an entry that cannot be looked at, is the
// teacher's: reading it then tells what is wrong with it.
bool present(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow a link, so one that points nowhere still counts as present; a
    // failed look gives another type than not_found.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return status.type() != std::filesystem::file_type::not_found;
}

std::string teacherCodeHashSetting(const char* value, const CodeVariablePlace& where) {
    std::string hash(value);
    if (!takeTeacherCodeHash(hash))
        throw SettingsError(std::string(kCodeHashVariable) + " moet precies 64 tekens 0-9 en a-f zijn.",
                            where.hashPlace, where.hashMend);
    return hash;
}

}  // namespace

SettingsError::SettingsError(const std::string& problemText, const std::string& placeText, const std::string& mendText)
    : std::runtime_error("ongeldige instelling in " + placeText + ":\n" + problemText +
                         "\nZo lost u het op: " + mendText),
      problem(problemText),
      place(placeText),
      mend(mendText) {}

CodeVariablePlace CodeInEnvironment() {
    const std::string orElse =
        ", of verwijder de variabele: dan geldt de code uit het instellingenbestand of de standaardcode.";
    return {std::string("de omgevingsvariabele ") + kCodeVariable,
            std::string("Geef ") + kCodeVariable + " vijf letters" + orElse,
            std::string("de omgevingsvariabele ") + kCodeHashVariable,
            std::string("Geef ") + kCodeHashVariable + " de 64 tekens die schroefmaat --code-hash geeft" + orElse,
            std::string("Verwijder een van de twee variabelen ") + kCodeVariable + " en " + kCodeHashVariable + "."};
}

std::string teacherCodeSetting(const char* value, const CodeVariablePlace& where) {
    // readSettings never passes null; null stands for no code given and yields the default's hash.
    if (value == nullptr) return TeacherCodeHash(kDefaultTeacherCode);
    std::string code(value);
    if (!takeTeacherCode(code))
        throw SettingsError(std::string(kCodeVariable) + " moet precies vijf letters A-Z zijn (de leraarscode).",
                            where.place, where.mend);
    return TeacherCodeHash(code);
}

// In order of precedence: the user's own folder, then the system's folders from left to right.
std::vector<std::string> settingsFileCandidates(const Environment& environment) {
    std::vector<std::string> candidates;
    std::string home = variable(environment, "XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is treated as unset; without a usable HOME either, the user's
    // place is left out.
    if (!usableFolder(home)) {
        const std::string homeFolder = variable(environment, "HOME");
        home = usableFolder(homeFolder) ? homeFolder + "/.config" : "";
    }
    if (usableFolder(home)) candidates.push_back(home + "/" + kFileInFolder);

    std::string folders = variable(environment, "XDG_CONFIG_DIRS");
    if (folders.empty()) folders = "/etc/xdg";
    std::size_t start = 0;
    // With /a:/b, start 0 gives /a and start 3 gives /b; start then becomes 6, past the size 5,
    // and the loop ends. Without a colon find returns npos, which min cuts to the size. Empty
    // pieces are dropped by usableFolder.
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (usableFolder(folder)) candidates.push_back(folder + "/" + kFileInFolder);
        start = end + 1;
    }
    return candidates;
}

std::string findSettingsFile(const Environment& environment) {
    for (const std::string& candidate : settingsFileCandidates(environment)) {
        // The first one present wins, even when it cannot be read; later ones are not tried.
        if (present(candidate)) return candidate;
    }
    return "";
}

Settings readSettings(const Environment& environment, const CodeVariablePlace& codePlace) {
    Settings settings;
    settings.file = findSettingsFile(environment);
    if (!settings.file.empty()) applySettingsFile(settings.file, settings);
    const char* code = environment(kCodeVariable);
    const char* hash = environment(kCodeHashVariable);
    // Tested for null, not for empty: a variable set to nothing still counts, and clashes with the
    // other.
    if (code != nullptr && hash != nullptr)
        throw SettingsError(
            std::string("De leraarscode staat er twee keer: in ") + kCodeVariable + " en in " + kCodeHashVariable + ".",
            codePlace.place, codePlace.bothMend);
    if (code != nullptr) settings.teacherCodeHash = {teacherCodeSetting(code, codePlace), codePlace.place};
    if (hash != nullptr) settings.teacherCodeHash = {teacherCodeHashSetting(hash, codePlace), codePlace.hashPlace};
    return settings;
}
