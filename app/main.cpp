// schroefmaat: the lessons in a window of their own.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "app/program.h"
#include "app/results_file.h"
#include "app/results_place.h"
#include "app/results_reports.h"
#include "app/settings.h"
#include "display/backend/sdl/sdl_backend.h"

// Command-line arguments are ignored: the program takes none.
int main(int, char*[]) {
    std::string code;
    try {
        code = teacherCodeSetting(std::getenv("SCHROEFMAAT_CODE"));
    } catch (const SettingsError& error) {
        std::cerr << "schroefmaat: " << error.what() << '\n';
        return 2;
    }
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>();
    } catch (const std::runtime_error& error) {
        // No window at all, so the error page goes where someone can still read it.
        std::cerr << "Attentie. Uw computer is niet op CGA ingesteld.\n"
                     "De programma's hebben deze grafische kaart wel nodig.\n"
                     "Raadpleeg de handleiding.\n"
                  << "schroefmaat: " << error.what() << '\n';
        return 1;
    }
    ResultsFile results(DefaultResultsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), true, std::cerr);
    const LessonReports reports = CsvResultsReports(LocalDateTimeNow, ComputerName(),
                                                    [&results](const std::string& line) { results.append(line); });
    try {
        return runProgram(*backend, code, reports);
    } catch (const std::exception& error) {
        std::cerr << "schroefmaat: " << error.what() << '\n';
        return 1;
    }
}
