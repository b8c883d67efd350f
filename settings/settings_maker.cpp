/*
 * Turns what a teacher filled in into two complete texts, a settings file for the desktop program
 * and a script for the page. MakeSettings checks the input, hashes the code once and builds both
 * texts from that one result, so they hold the same hash. On a refusal both texts stay empty and
 * refusal tells why.
 */
#include "settings/settings_maker.h"

#include <algorithm>

#include "files/secret_wipe.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/teacher_code.h"
#include "settings/xdg_folders.h"

namespace {

// A line end in a path would start a setting of its own in the file.
bool onOneLine(const std::string& path) {
    return std::none_of(path.begin(), path.end(), [](char ch) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and count as below 32,
        // refusing a path with an accented letter.
        const auto byte = static_cast<unsigned char>(ch);
        return byte < 32 || byte == 127;
    });
}

std::string settingsFileOf(const MadeSettings& made, const SettingsRequest& request) {
    std::string text =
        "# Instellingen van De schroefmaat (zie de handleiding).\n"
        "# Voor de hele school: " +
        std::string(kSystemConfigFolder) +
        "/schroefmaat/schroefmaat.conf\n"
        "# Voor een gebruiker:  ~/.config/schroefmaat/schroefmaat.conf\n" +
        made.lines.settingsLine + "\n";
    // An empty path gets no line, so the program's default stays in force.
    if (!request.referenceFile.empty()) text += std::string(kReferenceFileKey) + " = " + request.referenceFile + "\n";
    if (!request.resultsFile.empty()) text += std::string(kResultsKey) + " = " + request.resultsFile + "\n";
    if (request.asksPupilName) text += std::string(kPupilNameKey) + " = " + kYes + "\n";
    if (request.final) text += std::string(kFinalKey) + " = " + Settings::kFinal + "\n";
    return text;
}

std::string pageSettingsFileOf(const MadeSettings& made, const SettingsRequest& request) {
    std::string text =
        "// Instellingen van de schroefmaat-pagina, naast de pagina (zie de handleiding).\n"
        "// De leraarscode staat er alleen als hash in.\n"
        "schroefmaatSettings = {\n  " +
        made.lines.pageLine + "\n";
    // Of the optional choices only this one goes into the page's file; the paths and the lock are
    // left out.
    if (request.asksPupilName) text += std::string("  ") + kPupilNameVariable + ": \"" + kYes + "\",\n";
    return text + "};\n";
}

}  // namespace

std::string SettingsMakerRefusalText(SettingsMakerRefusal refusal) {
    switch (refusal) {
    case SettingsMakerRefusal::NotACode: return "De leraarscode moet precies vijf letters A-Z zijn.";
    case SettingsMakerRefusal::CodesDiffer: return "De twee keer getypte codes zijn niet gelijk. Typ ze opnieuw.";
    case SettingsMakerRefusal::PathNotOneLine: return "Een pad mag geen regeleinde, tab of ander stuurteken bevatten.";
    }
    return "";
}

MadeSettings MakeSettings(SettingsRequest& request) {
    // The request is taken by reference so that the caller's own strings are wiped, on a refusal
    // too; the caller cannot use them afterwards.
    const WipeOnExit wipeCode(request.code);
    const WipeOnExit wipeCodeAgain(request.codeAgain);
    MadeSettings made;
    // Both typings are taken before either result is tested, as a direct || would skip the second
    // when the first fails. They are compared in capitals, so "kraal" and "KRAAL" are equal.
    const bool code = TakeTeacherCode(request.code);
    const bool again = TakeTeacherCode(request.codeAgain);
    if (!code || !again)
        made.refusal = SettingsMakerRefusal::NotACode;
    else if (request.code != request.codeAgain)
        made.refusal = SettingsMakerRefusal::CodesDiffer;
    else if (!onOneLine(request.referenceFile) || !onOneLine(request.resultsFile))
        made.refusal = SettingsMakerRefusal::PathNotOneLine;
    else
        made.lines = CodeHashLinesOf(StretchedCodeHash(request.code));
    if (made.refusal) return made;
    made.settingsFile = settingsFileOf(made, request);
    made.pageSettingsFile = pageSettingsFileOf(made, request);
    return made;
}
