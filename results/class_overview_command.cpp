/*
 * Runs the overview command from the places named to three files in the current folder.
 * MakeClassOverview settles the places, expands folders into their .csv files, reads those, merges
 * the readings through BuildClassOverview and writes the page, the combined lines and the workbook
 * from that one result. Problems from listing folders are put before those from reading, and the
 * terminal and the page show the same list. The unreadable flag is set while listing or reading;
 * it changes the exit code at the end but does not keep the files from being written.
 */
#include "results/class_overview_command.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "files/harmless_text.h"
#include "files/whole_file.h"
#include "results/class_overview.h"
#include "results/class_overview_cells.h"
#include "results/class_overview_page.h"
#include "results/class_overview_sheet.h"
#include "results/read_permission.h"
#include "results/results_csv.h"
#include "results/results_place.h"
#include "settings/teacher_code.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPageName = "klasoverzicht.html";
constexpr const char* kCsvName = "klasoverzicht.csv";

bool isFolder(const std::string& path) {
    struct stat info {};
    // stat follows a symbolic link, so a link to a folder counts as one. A path that cannot be
    // looked up is no folder, and MakeClassOverview then handles it as a file.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The results files in a folder, in name order; a listing that fails is a problem, and
// leaves the class unread.
std::vector<std::string> csvFilesIn(const std::string& folder, std::vector<std::string>& problems, bool& unreadable) {
    std::vector<std::string> files;
    std::error_code error;
    // The constructor and increment both report through error instead of throwing, and a failure
    // ends the loop, so the one check below covers opening the folder and walking through it.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // A name of just ".csv" is left out, and so is the combined file of an earlier run, whose
        // lines would otherwise be read again beside their sources.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0 && name != kCsvName)
            files.push_back(entry->path().string());
    }
    if (error) {
        unreadable = true;
        // Two error codes mean a refusal. ReadPermissionCause is asked in that case alone, and an
        // empty answer leaves its part out of the message.
        const bool denied = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
        const std::string cause = denied ? ReadPermissionCause(folder) : "";
        problems.push_back(folder + ": de map kan niet gelezen worden (" +
                           (denied ? "geen toestemming om haar te lezen" : error.message()) +
                           (cause.empty() ? "" : "; " + cause) + "); niets erin telt mee.");
    }
    // A folder is listed in no particular order. Sorting makes runs repeatable: of two equal lines
    // BuildClassOverview keeps the one it meets first.
    std::sort(files.begin(), files.end());
    return files;
}

// The configured place: a class folder, or the file with the one its lines may have gone to.
std::optional<std::vector<std::string>> configuredPlaces(const Environment& environment,
                                                         const std::string& systemFolder, std::ostream& errors) {
    try {
        const Settings settings = ReadSettings(environment, systemFolder);
        const ResultsPlace place = ResultsPlaceOf(settings.resultsFile, DefaultResultsPlace(environment));
        // An empty path means that results are not kept, so there is nothing to read and the
        // caller returns 2.
        if (place.path.empty()) {
            errors << "schroefmaat: er worden geen resultaten bewaard (resultaten = uit); geef de bestanden of "
                      "mappen op: schroefmaat --overzicht BESTAND|MAP ...\n";
            return std::nullopt;
        }
        if (place.classFolder) return std::vector<std::string>{place.path};
        std::vector<std::string> files = {place.path};
        // replace_extension without an argument drops the extension, so klas.csv gives klas-2.csv.
        // The sibling is added just when it exists, so that its absence does not become a problem
        // in the overview.
        const std::string sibling = fs::path(place.path).replace_extension().string() + "-2.csv";
        if (fs::exists(sibling)) files.push_back(sibling);
        return files;
    } catch (const SettingsError& error) {
        errors << "schroefmaat: " << error.what() << '\n';
        return std::nullopt;
    }
}

// The class the overview is of: the names of the folders read (a class folder is named
// after its class), empty when only files were named.
std::string classNameOf(const std::vector<std::string>& places) {
    std::string names;
    for (const std::string& place : places) {
        if (!isFolder(place)) continue;
        const fs::path folder = fs::path(place).lexically_normal();
        // A path that ends in a slash has no file name, so "klassen/4A/" goes through its parent
        // path to give 4A. "." and ".." say nothing about the class and are left out; two folders
        // give "4A, 4B".
        const std::string name = (folder.has_filename() ? folder : folder.parent_path()).filename().string();
        if (!name.empty() && name != "." && name != "..") names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

}  // namespace

int MakeClassOverview(const std::vector<std::string>& places, const Environment& environment,
                      const std::string& systemFolder, std::ostream& out, std::ostream& errors) {
    std::vector<std::string> named = places;
    // The settings are read just when no place was named, so invalid settings do not stop an
    // overview of named files.
    if (named.empty()) {
        const auto configured = configuredPlaces(environment, systemFolder, errors);
        if (!configured) return 2;
        named = *configured;
    }
    std::vector<std::string> listingProblems;
    bool unreadable = false;
    // Each file, and whether it was found in a class folder.
    std::vector<std::pair<std::string, ResultsFileFound>> files;
    for (const std::string& place : named) {
        std::string maybeCode = place;
        std::error_code error;
        // An existing path is used as a place even if it looks like a code. TakeTeacherCode gets a
        // copy, so place keeps what was typed.
        if (!fs::exists(place, error) && TakeTeacherCode(maybeCode)) {
            // Typed in the wrong place, the teacher's code must not be shown.
            listingProblems.push_back(
                "een argument van vijf letters is geen bestand of map; het wordt niet herhaald, want het kan de "
                "leraarscode zijn.");
            continue;
        }
        if (isFolder(place)) {
            const auto inFolder = csvFilesIn(place, listingProblems, unreadable);
            if (inFolder.empty() && listingProblems.empty())
                listingProblems.push_back(place + ": in deze map staat geen .csv-bestand.");
            for (const std::string& file : inFolder) files.emplace_back(file, ResultsFileFound::InClassFolder);
        } else {
            // A path that does not exist ends up here too, and ReadResultsFileAt has to deal with
            // it.
            files.emplace_back(place, ResultsFileFound::Named);
        }
    }
    std::vector<ResultsReading> readings;
    for (const auto& [file, found] : files) {
        // A file named by itself and again through its folder is read twice. BuildClassOverview
        // drops the second set of lines as duplicates, but counts two files.
        readings.push_back(ReadResultsFileAt(file, "", found));
        unreadable = unreadable || readings.back().unreadable;
    }
    ClassOverview overview = BuildClassOverview(std::move(readings));
    // This must come before the page is made, since the page lists overview.problems as well.
    overview.problems.insert(overview.problems.begin(), listingProblems.begin(), listingProblems.end());
    // File names come from pupils' machines: none may steer the terminal.
    for (const std::string& problem : overview.problems) errors << "schroefmaat: " << HarmlessText(problem) << '\n';

    const std::string title = ClassOverviewTitle(classNameOf(named));
    // Taken once, so that the page and the workbook give the same time.
    const std::string made = IsoDateTimeNow();
    for (const char* name : {kPageName, kCsvName, kClassOverviewSheetFile}) {
        // The names are compared as pointers, which works because the loop runs over these same
        // constants; a copy of the text would not match.
        const auto failure = name == kClassOverviewSheetFile
                                 ? WriteClassOverviewSheet(overview, title, made, name)
                                 : WriteWholeFile(name, name == kPageName ? ClassOverviewPage(overview, title, made)
                                                                          : CombinedResultsCsv(overview));
        // The first failure ends the run; files written earlier in the loop stay where they are.
        if (failure) {
            errors << "schroefmaat: " << name << " kan niet geschreven worden in "
                   << HarmlessText(fs::current_path().string()) << " (" << *failure << ").\n";
            return 1;
        }
    }
    out << "Klasoverzicht (" << overview.records.size()
        << " resultaten): " << HarmlessText((fs::current_path() / kPageName).string()) << '\n'
        << "Alle regels samen: " << HarmlessText((fs::current_path() / kCsvName).string()) << '\n'
        << "Voor het rekenblad: " << HarmlessText((fs::current_path() / kClassOverviewSheetFile).string()) << '\n';
    // What could not be read may hold the class: the overview is then not the whole class.
    if (unreadable) {
        errors << "schroefmaat: niet alles kon gelezen worden (zie hierboven); het overzicht is niet volledig.\n";
        return 1;
    }
    return 0;
}
