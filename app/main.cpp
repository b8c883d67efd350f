// schroefmaat: the lessons in a window of their own.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/program.h"
#include "app/results_file.h"
#include "app/results_place.h"
#include "app/results_reports.h"
#include "app/settings.h"
#include "app/settings_check.h"
#include "app/settings_error_page.h"
#include "app/start_up.h"
#include "display/backend/sdl/sdl_backend.h"

namespace {

constexpr const char* kUsage =
    "Gebruik: schroefmaat [--check | --help | --version]\n"
    "Zonder argument start het de drie lessen over de schroefmaat.\n"
    "  --check    laat zien welke instellingen gelden en leest het meetbestand zoals les 3\n"
    "  --help     deze uitleg\n"
    "  --version  de versie\n"
    "Instellingen: ~/.config/schroefmaat/schroefmaat.conf of /etc/xdg/schroefmaat/schroefmaat.conf\n"
    "(leraarscode = ..., meetbestand = ..., resultaten = ...); SCHROEFMAAT_CODE gaat voor.\n"
    "Meer in man schroefmaat en in de handleiding.\n";

const char* systemVariable(const char* name) { return std::getenv(name); }

int runLessons() {
    std::optional<SettingsError> invalid;
    Settings settings;
    try {
        settings = readSettings(systemVariable);
    } catch (const SettingsError& error) {
        // Said here at once: the window below may never open.
        std::cerr << "schroefmaat: " << error.what() << '\n';
        invalid = error;
    }
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>();
    } catch (const std::runtime_error& error) {
        // No window at all, so the error page goes where someone can still read it.
        std::cerr << GraphicsErrorSentences() << "schroefmaat: er kan geen venster open (" << error.what() << ")\n";
        return 1;
    }
    const ResultsPlace place = ResultsPlaceOf(settings.resultsFile, systemVariable);
    ResultsFile results(place.path, place.makeFolders, std::cerr);
    const LessonReports reports = CsvResultsReports(LocalDateTimeNow, ComputerName(),
                                                    [&results](const std::string& line) { results.append(line); });
    try {
        Display display(*backend);
        if (invalid) return ShowSettingsErrorPage(display, *invalid);
        return runProgram(display, settings, reports);
    } catch (const std::exception& error) {
        std::cerr << "schroefmaat: het programma loopt vast (" << error.what() << ")\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // A closed standard error (a pipe whose reader is gone) must not end the program: its
    // writes fail quietly instead.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 1) return runLessons();
    const std::string option = argv[1];
    if (argc == 2 && option == "--check") return CheckSettings(systemVariable, std::cout);
    if (argc == 2 && option == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc == 2 && option == "--version") {
        std::cout << "schroefmaat " SCHROEFMAAT_VERSION "\n";
        return 0;
    }
    // The argument is not repeated: it might be a code typed in the wrong place.
    std::cerr << "schroefmaat: dit argument kent het programma niet.\n" << kUsage;
    return 2;
}
