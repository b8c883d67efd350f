#include "settings/settings.h"

#include <filesystem>

#include "files/secret_wipe.h"
#include "settings/setting_keys.h"
#include "settings/settings_file.h"
#include "settings/teacher_code.h"
#include "settings/xdg_folders.h"

namespace {

const std::string kFileInFolder = std::string("schroefmaat/") + kSettingsFileName;

// Anything at all at the path, even a folder or an entry that cannot be looked at, is the
// teacher's: reading it then tells what is wrong with it.
bool present(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return status.type() != std::filesystem::file_type::not_found;
}

std::string teacherCodeHashSetting(const char* value, const CodeVariablePlace& where) {
    std::string hash(value);
    if (AsksTooManyRounds(hash)) throw TooManyRoundsError(where.hashPlace);
    if (!TakeTeacherCodeHash(hash))
        throw SettingsError(std::string(kCodeHashVariable) +
                                " is geen hash zoals schroefmaat --code-hash die geeft (pbkdf2-sha256:... of "
                                "64 tekens 0-9 en a-f).",
                            where.hashPlace, where.hashMend);
    return hash;
}

// The user's own file's path; empty when no config home is known.
std::string ownCandidate(const Environment& environment) {
    const std::string home = ConfigHome(environment);
    return home.empty() ? "" : home + "/" + kFileInFolder;
}

// A teacher writes ~/ for the home folder, as in a shell.
void takeHomeFolder(Setting& path, const Environment& environment) {
    if (path.value.compare(0, 2, "~/") != 0) return;
    const std::string home = HomeFolder(environment);
    if (home.empty())
        throw SettingsError(
            "Het pad begint met ~/ (de thuismap), maar de thuismap is niet bekend: HOME is niet gezet of geen volledig "
            "pad.",
            path.origin.text(), "Schrijf het pad helemaal uit, met een / vooraan.");
    path.value = home + path.value.substr(1);
}

}  // namespace

CodeVariablePlace CodeInEnvironment() {
    const std::string orElse =
        ", of verwijder de variabele: dan geldt de code uit het instellingenbestand of de standaardcode.";
    return {std::string("de omgevingsvariabele ") + kCodeVariable,
            std::string("Geef ") + kCodeVariable + " vijf letters" + orElse,
            std::string("de omgevingsvariabele ") + kCodeHashVariable,
            std::string("Geef ") + kCodeHashVariable + " de hash die schroefmaat --code-hash geeft" + orElse,
            std::string("Verwijder een van de twee variabelen ") + kCodeVariable + " en " + kCodeHashVariable + "."};
}

std::string TeacherCodeSetting(const char* value, const CodeVariablePlace& where) {
    if (value == nullptr) return TeacherCodeHash(kDefaultTeacherCode);
    std::string code(value);
    const WipeOnExit wipeCode(code);
    if (!TakeTeacherCode(code))
        throw SettingsError(std::string(kCodeVariable) + " moet precies vijf letters A-Z zijn (de leraarscode).",
                            where.place, where.mend);
    return TeacherCodeHash(code);
}

std::vector<std::string> SettingsFileCandidates(const Environment& environment, const std::string& systemFolder) {
    std::vector<std::string> candidates;
    const std::string own = ownCandidate(environment);
    if (!own.empty()) candidates.push_back(own);
    for (const std::string& folder : ConfigFolders(environment, systemFolder))
        candidates.push_back(folder + "/" + kFileInFolder);
    return candidates;
}

SettingsFiles FindSettingsFiles(const Environment& environment, const std::string& systemFolder) {
    SettingsFiles files;
    const std::string own = ownCandidate(environment);
    if (!own.empty() && present(own)) files.own = own;
    for (const std::string& folder : ConfigFolders(environment, systemFolder)) {
        const std::string candidate = folder + "/" + kFileInFolder;
        if (present(candidate)) {
            files.school = candidate;
            break;
        }
    }
    const std::string builtIn = systemFolder + "/" + kFileInFolder;
    if (present(builtIn)) files.builtIn = builtIn;
    return files;
}

namespace {

// What a final school file gives holds against every other file and variable.
void fixSchoolSettings(Settings& settings, const std::string& schoolFile) {
    settings.schoolFile = schoolFile;
    for (Setting* setting :
         {&settings.teacherCodeHash, &settings.referenceFile, &settings.resultsFile, &settings.pupilName})
        setting->fixed = setting->origin.kind == SettingOrigin::Kind::File;
}

// The files as the school's rules read them: a final file in the built-in folder first, as
// $XDG_CONFIG_DIRS cannot be trusted to name it; then the first file of the variable's
// folders, unless the user has one of their own.
Settings readSettingsFiles(const SettingsFiles& files) {
    Settings settings;
    if (!files.builtIn.empty() && files.builtIn != files.school) {
        ApplySettingsFile(files.builtIn, SettingsFileKind::School, settings);
        if (settings.isFinal()) {
            fixSchoolSettings(settings, files.builtIn);
            // The file the variable names may not undo the lock either.
            settings.schoolFinal.fixed = files.own.empty();
            const std::string& other = files.own.empty() ? files.school : files.own;
            if (!other.empty()) {
                ApplySettingsFile(other, files.own.empty() ? SettingsFileKind::School : SettingsFileKind::Own,
                                  settings);
                settings.file = other;
            }
            return settings;
        }
        settings = Settings{};
    }
    // Read even when the user has a file of their own: only the school's file can say that
    // the user's may not change it, and one that cannot be read must not give way to it.
    if (!files.school.empty()) {
        ApplySettingsFile(files.school, SettingsFileKind::School, settings);
        if (settings.isFinal())
            fixSchoolSettings(settings, files.school);
        else if (!files.own.empty())
            settings = Settings{};
        else
            settings.file = files.school;
    }
    if (!files.own.empty()) {
        ApplySettingsFile(files.own, SettingsFileKind::Own, settings);
        settings.file = files.own;
    }
    return settings;
}

}  // namespace

Settings ReadSettings(const Environment& environment, const std::string& systemFolder,
                      const CodeVariablePlace& codePlace) {
    Settings settings = readSettingsFiles(FindSettingsFiles(environment, systemFolder));
    takeHomeFolder(settings.referenceFile, environment);
    takeHomeFolder(settings.resultsFile, environment);
    if (const char* pupilName = environment(kPupilNameVariable)) {
        if (settings.pupilName.fixed)
            settings.ignored.push_back({"", SettingOrigin::inVariable(kPupilNameVariable)});
        else
            settings.pupilName = {PupilNameValue(pupilName, kPupilNameVariable),
                                  SettingOrigin::inVariable(kPupilNameVariable)};
    }
    const char* code = environment(kCodeVariable);
    const char* hash = environment(kCodeHashVariable);
    if (settings.teacherCodeHash.fixed) {
        if (code != nullptr) settings.ignored.push_back({"", SettingOrigin::inVariable(codePlace.place)});
        if (hash != nullptr) settings.ignored.push_back({"", SettingOrigin::inVariable(codePlace.hashPlace)});
        return settings;
    }
    if (code != nullptr && hash != nullptr)
        throw SettingsError(
            std::string("De leraarscode staat er twee keer: in ") + kCodeVariable + " en in " + kCodeHashVariable + ".",
            codePlace.place, codePlace.bothMend);
    if (code != nullptr)
        settings.teacherCodeHash = {TeacherCodeSetting(code, codePlace), SettingOrigin::inVariable(codePlace.place)};
    if (hash != nullptr)
        settings.teacherCodeHash = {teacherCodeHashSetting(hash, codePlace),
                                    SettingOrigin::inVariable(codePlace.hashPlace)};
    return settings;
}
