/*
 * Reads a settings file into a Settings in two steps: ApplySettingsFile gets the bytes and decodes
 * them, then ApplySettingsText goes through the text line by line. Each key is looked up in the
 * SettingKeys table, whose member pointer picks the setting to change and whose rule checks the
 * value. The Settings is changed in place, so an error halfway leaves the earlier lines applied.
 */
#include "settings/settings_file.h"

#include <cerrno>
#include <map>
#include <optional>
#include <string_view>

#include "files/file_text_encoding.h"
#include "files/secret_wipe.h"
#include "files/small_file.h"
#include "settings/setting_keys.h"

namespace {

// The result is a view into the same text, so that text must outlive it. For "  ja " first is 2
// and the last character kept is at 3, which gives length 2.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Text is printable characters, blanks, tabs and line ends; bytes from 128 on are letters
// of UTF-8 (a folder may be called "Leerlingen Bèta").
bool isText(unsigned char ch) { return ch >= 32 ? ch != 127 : ch == '\t' || ch == '\r' || ch == '\n'; }

}  // namespace

void ApplySettingsText(const std::string& text, const std::string& fileName, SettingsFileKind kind,
                       Settings& settings) {
    // A file with only # lines passes this check and changes nothing.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw SettingsError("Het instellingenbestand is leeg.", fileName,
                            "Zet er een instelling in (zie de handleiding) of verwijder het bestand.");
    // Where each setting was given, by key name and line: two keys may give the same one.
    std::map<const Setting*, std::pair<std::string, int>> given;
    std::size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Looked at in the text itself: a copy of the line may be the teacher's code left behind.
        std::string_view content = std::string_view(text).substr(start, end - start);
        // Steps over the line end. In "a=1\nb=2" (7 characters) the second line starts at 4 and
        // ends at 7; start then becomes 8 and the loop stops.
        start = end + 1;
        const SettingOrigin origin = SettingOrigin::inFile(fileName, line);
        const std::string place = origin.text();
        // Runs before comments are skipped, so a control character in a # line is refused too.
        for (char ch : content) {
            if (!isText(static_cast<unsigned char>(ch)))
                throw SettingsError("Op deze regel staan tekens die geen tekst zijn.", place,
                                    "Het bestand moet platte tekst zijn: maak het met een teksteditor opnieuw.");
        }
        // The \r of a Windows line end must go before trimming, as trimmed() stops at it: a blank
        // line would otherwise not count as empty.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        content = trimmed(content);
        if (content.empty() || content.front() == '#') continue;

        // Only the first = splits the line, so a path may hold one: "meetbestand = a=b" gives the
        // value "a=b".
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos)
            throw SettingsError("Deze regel is geen instelling: er staat geen \"=\" in.", place,
                                "Schrijf de regel als: naam = waarde, of zet er een # voor als opmerking.");
        const std::string name(trimmed(content.substr(0, equals)));
        const SettingKey* key = nullptr;
        for (const SettingKey& candidate : SettingKeys()) {
            if (name == candidate.name) key = &candidate;
        }
        if (key == nullptr)
            // The name is not repeated: a code written in the wrong place would be shown.
            throw SettingsError("Op deze regel staat een onbekende instelling.", place,
                                "Bekende instellingen zijn: " + SettingKeyNames() + ". Let op de spelling.");
        Setting& setting = settings.*(key->setting);
        // The school's word holds; the pupil's lessons go on.
        if (setting.fixed) {
            settings.ignored.push_back({name, origin});
            // Skips the duplicate check and the rule as well, so a fixed setting given twice or
            // with a bad value raises no error here.
            continue;
        }
        if (key->setting == &Settings::schoolFinal && kind == SettingsFileKind::Own)
            throw SettingsError("Alleen het instellingenbestand van de school kan instellingen vastzetten.", place,
                                "Haal de regel weg, of zet hem in het instellingenbestand van de school.");
        const auto [earlier, first] = given.emplace(&setting, std::make_pair(name, line));
        if (!first) {
            const auto& [earlierName, earlierLine] = earlier->second;
            const std::string also = "(ook op regel " + std::to_string(earlierLine) + ").";
            if (earlierName == name)
                throw SettingsError("De instelling \"" + name + "\" staat er twee keer in " + also, place,
                                    "Laat er een van de twee staan.");
            throw SettingsError(
                "De instellingen \"" + earlierName + "\" en \"" + name + "\" geven allebei hetzelfde " + also, place,
                "Laat er een van de twee staan.");
        }
        std::string value(trimmed(content.substr(equals + 1)));
        const WipeOnExit wipeValue(value);
        // The rule runs first, so when it throws the setting keeps its old value. The assignment
        // also resets fixed, which is harmless as fixed settings never get this far.
        setting = {key->rule(value, place), origin};
    }
}

void ApplySettingsFile(const std::string& path, SettingsFileKind kind, Settings& settings) {
    SmallFile file = ReadSmallFile(path, kMaxSettingsFileSize);
    // Set up before the faults are looked at, so that the throws below are covered too.
    const WipeOnExit wipeBytes(file.bytes);
    switch (file.fault) {
    case FileFault::None: break;
    case FileFault::Folder:
        throw SettingsError("Het instellingenbestand is een map.", path,
                            "Haal de map weg of geef haar een andere naam; zet hier een tekstbestand neer.");
    // A pipe or a device could keep the program waiting at its start for ever.
    case FileFault::NotRegular:
        throw SettingsError("Het instellingenbestand is geen gewoon bestand.", path, "Zet hier een tekstbestand neer.");
    case FileFault::TooLarge:
        throw SettingsError("Het instellingenbestand is groter dan 64 KiB.", path,
                            "Een instellingenbestand heeft maar een paar regels: maak het opnieuw.");
    case FileFault::System:
        // Only a missing permission gets the chmod advice; any other system error gets the general
        // text below.
        if (file.error == EACCES || file.error == EPERM)
            throw SettingsError("Het instellingenbestand mag niet gelezen worden (geen leesrecht).", path,
                                "Geef iedereen leesrecht op het bestand (chmod a+r), of haal het weg.");
        throw SettingsError("Het instellingenbestand kan niet gelezen worden.", path,
                            "Kijk of het bestand in orde is, of haal het weg.");
    }
    std::optional<std::string> text = DecodeFileText(file.bytes);
    if (!text)
        throw SettingsError("Het instellingenbestand houdt midden in een UTF-16-teken op.", path,
                            "Het bestand moet platte tekst zijn: maak het met een teksteditor opnieuw.");
    // The decoded text is a second copy of what the file holds, so it needs its own wipe.
    const WipeOnExit wipeText(*text);
    ApplySettingsText(*text, path, kind, settings);
}
