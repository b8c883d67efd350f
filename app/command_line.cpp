/*
 * Turns the program's arguments into one CommandLine: what is asked, the places that go with it,
 * or a Dutch complaint. ReadCommandLine goes by the first argument: the two options that take
 * files are handled first, and the others are looked up in a table and must stand alone.
 * Complaints pass through one function that decides whether the argument may be repeated. Usage
 * joins a fixed option list to a settings part built from the key names, so that part follows the
 * keys.
 */
#include "app/command_line.h"

#include <map>

#include "files/harmless_text.h"
#include "settings/setting_keys.h"
#include "settings/teacher_code.h"

namespace {

// Broken into lines by hand, as wrapped is used for the settings part only; a new option needs its
// text here as well as its handling in ReadCommandLine.
const char* const kOptions =
    "Gebruik: schroefmaat [--check | --code-hash | -h | --help | -V | --version]\n"
    "         schroefmaat --overzicht [BESTAND|MAP ...]\n"
    "         schroefmaat --schoolpakket PAKKET.zip MEETSCHR.VES CONFIG.JS\n"
    "Zonder argument start het programma de drie lessen over de schroefmaat.\n"
    "  --check        toont de geldende instellingen en leest het meetbestand\n"
    "                 zoals les 3 het leest\n"
    "  --code-hash    leest de leraarscode van de invoer (zonder haar te tonen)\n"
    "                 en geeft de regels die haar als hash met zout geven, voor\n"
    "                 het instellingenbestand (leraarscode-sha256) en voor\n"
    "                 schroefmaat-config.js\n"
    "  --overzicht [BESTAND|MAP ...]\n"
    "                 leest de resultatenbestanden (zonder argument: de ingestelde\n"
    "                 plek) en schrijft het klasoverzicht klasoverzicht.html,\n"
    "                 alle regels samen in klasoverzicht.csv en beide als werkmap\n"
    "                 klasoverzicht.xlsx in de huidige map\n"
    "  --schoolpakket PAKKET.zip MEETSCHR.VES CONFIG.JS\n"
    "                 maakt de pakketten voor de leeromgeving van de school (SCORM\n"
    "                 1.2 en 2004, de drie lessen samen en elke les apart) uit het\n"
    "                 pakket van de build, met het meetbestand en de instellingen\n"
    "                 van de school, in de huidige map\n"
    "  -h, --help     toont deze uitleg\n"
    "  -V, --version  toont de versie\n";

// The words as lines of at most 80 characters.
std::string wrapped(const std::string& text) {
    constexpr std::size_t kWidth = 80;
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        // The 1 is the space before the word: after 74 characters a word of 5 still fits (74 + 1 +
        // 5 = 80), one of 6 starts a new line. A word longer than the width gets a line of its own
        // and is not split. Lengths are in bytes.
        if (lines.size() > lineStart && lines.size() - lineStart + 1 + (end - start) > kWidth) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines.append(text, start, end - start);
        // Steps over the space; after the last word this passes the end of the text and stops the
        // loop.
        start = end + 1;
    }
    return lines + '\n';
}

// The settings part: every key of the settings file, where the file is, and the variable.
std::string settingsPart() {
    return wrapped("De instellingen (" + SettingKeyNames() + ") staan in ~/.config/schroefmaat/" + kSettingsFileName +
                   " of /etc/xdg/schroefmaat/" + kSettingsFileName + "; de omgevingsvariabele " + kCodeVariable +
                   " gaat voor de leraarscode daar.") +
           "Meer uitleg staat in man schroefmaat en in de handleiding.\n";
}

// An argument as typed, between quotes, that cannot steer the terminal; a long one is cut
// short at a whole character.
std::string quoted(const std::string& argument) {
    constexpr std::size_t kLongest = 40;
    std::size_t length = argument.size();
    if (length > kLongest) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where
        // one starts. If a two-byte letter fills bytes 39 and 40, the length goes from 40 to 39
        // and the letter drops out whole.
        length = kLongest;
        while (length > 0 && (static_cast<unsigned char>(argument[length]) & 0xC0) == 0x80) --length;
    }
    return "\"" + HarmlessText(argument.substr(0, length)) + (length < argument.size() ? "...\"" : "\"");
}

// Five letters may be the teacher's code typed in the wrong place, and the code is shown
// nowhere: such an argument is not repeated.
bool mayBeTheCode(const std::string& argument) {
    // The check works on a copy, so the argument itself stays as typed.
    std::string code = argument;
    return TakeTeacherCode(code);
}

// what ends the sentence and brings its own full stop, since one branch adds another sentence
// after it.
std::string complaint(const std::string& argument, const std::string& what) {
    if (mayBeTheCode(argument))
        return "schroefmaat: het argument van vijf letters " + what +
               " Het wordt niet herhaald, want het kan de leraarscode zijn.";
    return "schroefmaat: het argument " + quoted(argument) + " " + what;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    // Short and long spellings lead to the same value. Inside this function the name hides the
    // help text's kOptions.
    static const std::map<std::string, Asked> kOptions = {{"--check", Asked::Check}, {"--code-hash", Asked::CodeHash},
                                                          {"-h", Asked::Help},       {"--help", Asked::Help},
                                                          {"-V", Asked::Version},    {"--version", Asked::Version}};
    if (arguments.empty()) return {Asked::Lessons, "", {}};
    // The options that take arguments: files and folders, whatever their names.
    if (arguments[0] == "--overzicht") return {Asked::Overview, "", {arguments.begin() + 1, arguments.end()}};
    if (arguments[0] == "--schoolpakket") {
        // Four is the option itself and its three files.
        if (arguments.size() == 4) return {Asked::SchoolPackage, "", {arguments.begin() + 1, arguments.end()}};
        return {Asked::Unknown,
                "schroefmaat: --schoolpakket vraagt drie bestanden: het pakket, het meetbestand en de instellingen.",
                {}};
    }
    const auto option = kOptions.find(arguments[0]);
    if (option == kOptions.end()) return {Asked::Unknown, complaint(arguments[0], "is onbekend."), {}};
    // The complaint names the first surplus argument: "--check a b" complains about "a".
    if (arguments.size() > 1)
        return {Asked::Unknown, complaint(arguments[1], "is te veel; " + arguments[0] + " staat altijd alleen."), {}};
    return {option->second, "", {}};
}

std::string Usage() { return kOptions + settingsPart(); }
