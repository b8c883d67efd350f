// schroefmaat: the lessons in a window of their own.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/code_hash_command.h"
#include "app/command_line.h"
#include "app/program_start.h"
#include "app/school_package_command.h"
#include "app/settings_check.h"
#include "app/start_up.h"
#include "display/backend/sdl/sdl_backend.h"
#include "files/secret_wipe.h"
#include "files/standard_error.h"
#include "results/class_overview_command.h"
#include "results/results_file.h"
#include "results/results_place.h"
#include "results/results_reports.h"
#include "settings/code_line_reader.h"
#include "settings/settings.h"
#include "settings/xdg_folders.h"

namespace {

const char* systemVariable(const char* name) { return std::getenv(name); }

int runLessons() {
    const ProgramStart start(systemVariable, kSystemConfigFolder, CodeInEnvironment(), "schroefmaat",
                             SayOnStandardError);
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>();
    } catch (const std::runtime_error& error) {
        // No window at all, so the error page goes where someone can still read it.
        std::cerr << GraphicsErrorSentences() << "schroefmaat: er kan geen venster open (" << error.what() << ")\n";
        return 1;
    }
    const ResultsPlace ownPlace = DefaultResultsPlace(systemVariable);
    ResultsFile results(start.resultsPlace(ownPlace), LockWaitOn(*backend), std::cerr, ownPlace);
    const LessonReports reports =
        CsvResultsReports([account = AccountName(),
                           computer = ComputerName()] { return LocalStamp(std::time(nullptr), account, computer); },
                          [&results](const std::string& line) { return results.append(line); });
    try {
        Display display(*backend);
        return start.run(display, reports);
    } catch (const std::exception& error) {
        std::cerr << "schroefmaat: het programma loopt vast (" << error.what() << ")\n";
        return 1;
    }
}

// The code is read from standard input, so that it shows neither in the shell's history nor
// in the list of processes; typed at a terminal, it is not echoed either.
int printCodeHash() {
    std::string line;
    const WipeOnExit wipeLine(line);
    switch (ReadCodeLine(line, "Typ de leraarscode (die verschijnt niet) en druk op Enter: ")) {
    case CodeLineRead::Line: return PrintCodeHashLines(line, std::cout, std::cerr);
    case CodeLineRead::TooLong:
        std::cerr << "schroefmaat: de invoer is langer dan " << kLongestCodeLine
                  << " tekens en dus geen leraarscode; er is niets gemaakt.\n";
        break;
    case CodeLineRead::Unreadable: std::cerr << "schroefmaat: de invoer kan niet worden gelezen.\n"; break;
    }
    return 2;
}

// What the program prints must reach its reader: a full disk or a closed output is a
// failure, whatever the status would have been.
int printed(int status) {
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
    std::cerr << "schroefmaat: de uitvoer kan niet worden geschreven.\n";
    return 1;
}

// A closed standard descriptor would be given to the next file opened, and the output would
// land in it. Held by /dev/null opened for reading, writes to it fail as to a closed one.
void holdClosedStandardDescriptors() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor)
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDONLY);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A closed standard error (a pipe whose reader is gone) must not end the program: its
    // writes fail quietly instead.
    std::signal(SIGPIPE, SIG_IGN);
    holdClosedStandardDescriptors();
    const CommandLine line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.asked) {
    case Asked::Lessons: return runLessons();
    case Asked::Check: return printed(CheckSettings(systemVariable, kSystemConfigFolder, std::cout));
    case Asked::CodeHash: return printed(printCodeHash());
    case Asked::Overview:
        return printed(MakeClassOverview(line.places, systemVariable, kSystemConfigFolder, std::cout, std::cerr));
    case Asked::SchoolPackage: return printed(MakeSchoolPackages(line.places, std::cout, std::cerr));
    case Asked::Help: std::cout << Usage(); return printed(0);
    case Asked::Version: std::cout << "schroefmaat " SCHROEFMAAT_VERSION "\n"; return printed(0);
    case Asked::Unknown: break;
    }
    std::cerr << line.complaint << '\n' << Usage();
    return 2;
}
