/*
 * Reports on the settings in one pass and tries out what the lessons will need. The settings are
 * read first, since every later line is printed from them, and a reading that fails ends the
 * report at once. The helpers above CheckSettings only print and leave the exit status alone. That
 * status hangs on two things: whether the settings could be read, and whether the reference file
 * was accepted, which is why that file comes last.
 */
#include "app/settings_check.h"

#include <algorithm>
#include <filesystem>

#include "display/number_forms.h"
#include "files/harmless_text.h"
#include "lesson_measuring/reference_file.h"
#include "results/results_file.h"
#include "results/results_place.h"
#include "results/results_sharing.h"
#include "settings/teacher_code.h"

namespace {

// Gives the tail for a line, with its own leading blank, so callers append it straight to the
// value. A default returns before its origin's text is asked for.
std::string from(const Setting& setting) {
    if (setting.origin.kind == SettingOrigin::Kind::Default) return " (standaard)";
    return " (uit " + HarmlessText(setting.origin.text()) + (setting.fixed ? "; vastgezet door de school)" : ")");
}

// A path as the lessons open it, from the start folder when it has no / in front: that is
// said, as the folder a program started from the desktop menu is not obvious.
void printPath(const std::string& label, const std::string& path, const Setting& setting, std::ostream& out) {
    // With an error code, absolute() does not throw, and on failure the path is shown as it was
    // set. lexically_normal() works on the text alone: /a/b/../c becomes /a/c without looking at
    // the disk.
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error).lexically_normal();
    out << label << HarmlessText(error ? path : full.string()) << from(setting) << '\n';
    // Tests the path as it was set, because the full one no longer shows whether a / stood in
    // front.
    if (std::filesystem::path(path).is_relative())
        out << "  Een pad zonder / vooraan telt vanaf de map waarin het programma start;\n"
               "  vanuit het menu van het bureaublad is dat de thuismap.\n";
}

// Results never stop a lesson, so whatever is found here leaves the exit status alone.
void printResultsPlace(const Environment& environment, const Settings& settings, std::ostream& out) {
    const ResultsPlace place = ResultsPlaceOf(settings.resultsFile, DefaultResultsPlace(environment));
    // An empty path means that results are switched off, so there is no place to print or to try.
    if (place.path.empty()) {
        out << "Resultaten: worden niet bewaard" << from(settings.resultsFile) << '\n';
        return;
    }
    printPath(place.classFolder ? "Resultaten: elke account een eigen bestand in de map " : "Resultaten: ", place.path,
              settings.resultsFile, out);
    if (const auto problem = ResultsFileProblem(place))
        out << "  Daar kan niet geschreven worden: " << *problem << ". De lessen gaan door zonder resultaten.\n";
    else
        out << "  Daar kan geschreven worden.\n";
    // The default place is the user's own.
    if (!place.makeFolders) out << OtherAccountsAtPlace(place);
}

void printSettingsFile(const Environment& environment, const std::string& systemFolder, const Settings& settings,
                       std::ostream& out) {
    // The school's file is looked at first because a file of the user's own may exist beside it.
    // Tested the other way round, the second case would hide that the school's settings prevail.
    if (!settings.schoolFile.empty()) {
        out << "Instellingenbestand van de school: " << HarmlessText(settings.schoolFile) << '\n'
            << "  Het zet zijn instellingen vast: een eigen instellingenbestand of een omgevingsvariabele\n"
               "  verandert ze niet.\n";
        if (!settings.file.empty())
            out << "Eigen instellingenbestand: " << HarmlessText(settings.file) << " (alleen wat de school openlaat)\n";
        return;
    }
    if (!settings.file.empty()) {
        out << "Instellingenbestand: " << HarmlessText(settings.file) << '\n';
        return;
    }
    out << "Instellingenbestand: geen; gezocht:\n";
    // Asks with the same environment and system folder that ReadSettings was given, so both start
    // from the same facts.
    for (const std::string& candidate : SettingsFileCandidates(environment, systemFolder))
        out << "  " << HarmlessText(candidate) << '\n';
}

// A pupil's own settings never stop the lessons where the school fixed them: they are left out.
void printIgnored(const Settings& settings, std::ostream& out) {
    // A note without a key concerns its origin as a whole, so only the origin is named; otherwise
    // the key is named with the place it stood in.
    for (const IgnoredSetting& note : settings.ignored) {
        out << "Genegeerd, want vastgezet door de school: ";
        if (note.key.empty())
            out << HarmlessText(note.origin.text()) << '\n';
        else
            out << '"' << note.key << "\" in " << HarmlessText(note.origin.text()) << '\n';
    }
}

}  // namespace

int CheckSettings(const Environment& environment, const std::string& systemFolder, std::ostream& out) {
    Settings settings;
    try {
        // Only a SettingsError becomes status 2 here; any other exception passes on to the caller.
        settings = ReadSettings(environment, systemFolder);
    } catch (const SettingsError& error) {
        out << "Ongeldige instelling.\nWat is er mis: " << error.problem << "\nWaar: " << HarmlessText(error.place)
            << "\nZo lost u het op: " << error.mend << '\n';
        return 2;
    }
    printSettingsFile(environment, systemFolder, settings, out);
    printIgnored(settings, out);
    // The published default is no secret; any other code is never shown.
    const bool ownCode = settings.ownTeacherCode();
    out << "Leraarscode: " << (ownCode ? "eigen code" : "standaardcode") << from(settings.teacherCodeHash) << '\n';
    if (!ownCode) out << "  De standaardcode staat in de handleiding: stel een eigen code in.\n";
    // Advice only: a code in the salted form stays in force and the report goes on. The standard
    // code is left out, as it has had its own advice just above.
    if (ownCode && FormOf(settings.teacherCodeHash.value) == CodeHashForm::Salted)
        out << "  Er bestaat een sterkere vorm: zet in plaats hiervan de regel die schroefmaat --code-hash\n"
               "  geeft; die kost wie alle codes probeert dagen in plaats van seconden.\n";
    // A hash for which RoundsOf gives 0 gets no remark on rounds, and neither does one with
    // exactly the recommended number.
    const std::uint32_t rounds = RoundsOf(settings.teacherCodeHash.value);
    if (ownCode && rounds > 0 && rounds < kCodeHashIterations)
        out << "  Let op: de hash van deze code heeft " << rounds << " rondes, minder dan de aanbevolen "
            << kCodeHashIterations << ".\n"
            << "  Zo is de code sneller te raden: maak de regel opnieuw met schroefmaat --code-hash.\n";
    printResultsPlace(environment, settings, out);
    out << "Naam van de leerling vragen: " << settings.pupilName.value << from(settings.pupilName) << '\n';

    const std::string& path = settings.referenceFile.value;
    printPath("Meetbestand: ", path, settings.referenceFile, out);
    // Reads by the path as set, not by the full form printed above; a relative one counts from the
    // current folder in both.
    const ReferenceReading reading = ReadReferenceFile(path);
    // The refusal is only looked into within this branch. The meaning and the advice may each be
    // empty, and are then left out together with their brackets or line.
    if (reading.refused()) {
        const std::string meaning = RefusalMeaning(*reading.refusal);
        out << "Les 3 kan niet beginnen: " << HarmlessText(RefusalReason(*reading.refusal))
            << (meaning.empty() ? "" : " (" + meaning + ")") << ".\n";
        const std::string advice = RefusalAdvice(*reading.refusal);
        if (!advice.empty()) out << advice << '\n';
        return 1;
    }
    out << "De tien maten zoals les 3 ze leest (mm):\n";
    // In the notation of the teacher's file: a file with decimal commas sees commas.
    for (int k = 0; k < kMeasureCount; ++k) {
        // The number form has a point, which is exchanged only for a file that uses commas: 12.5
        // is then shown as 12,5.
        std::string size = bareNumberForm(reading.sizes[k]);
        if (reading.sign == DecimalSign::Comma) std::replace(size.begin(), size.end(), '.', ',');
        // Numbers below 10 get an extra blank, so that the colon after 9 stands above the one
        // after 10.
        out << "  " << (k + 1 < 10 ? " " : "") << k + 1 << ": " << size << '\n';
    }
    // Worth a look, but the lesson reads the file as it is.
    for (const ReferenceNote& note : reading.notes) out << "Let op: " << HarmlessText(NoteText(note)) << '\n';
    // Also reached when notes were printed: they do not change the status.
    out << "In orde: les 3 kan beginnen.\n";
    return 0;
}
