// schroefmaat: the lessons in a window of their own.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <termios.h>
#include <unistd.h>

#include "app/code_hash_lines.h"
#include "app/command_line.h"
#include "app/program_start.h"
#include "app/results_file.h"
#include "app/results_place.h"
#include "app/results_reports.h"
#include "app/settings.h"
#include "app/settings_check.h"
#include "app/start_up.h"
#include "display/backend/sdl/sdl_backend.h"

namespace {

const char* systemVariable(const char* name) { return std::getenv(name); }

int runLessons() {
    const ProgramStart start(systemVariable, CodeInEnvironment(), "schroefmaat", std::cerr);
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>();
    } catch (const std::runtime_error& error) {
        // No window at all, so the error page goes where someone can still read it.
        std::cerr << GraphicsErrorSentences() << "schroefmaat: er kan geen venster open (" << error.what() << ")\n";
        return 1;
    }
    const ResultsPlace place = start.resultsPlace(DefaultResultsPlace(systemVariable));
    ResultsFile results(place.path, place.makeFolders, std::cerr);
    const LessonReports reports = CsvResultsReports(LocalDateTimeNow, ComputerName(),
                                                    [&results](const std::string& line) { results.append(line); });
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
struct termios terminalBefore;

void restoreEchoAndStop(int) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalBefore);
    _exit(130);
}

int printCodeHash() {
    const bool terminal = isatty(STDIN_FILENO) != 0 && tcgetattr(STDIN_FILENO, &terminalBefore) == 0;
    if (terminal) {
        std::signal(SIGINT, restoreEchoAndStop);
        struct termios quiet = terminalBefore;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        std::cerr << "Typ de leraarscode (die verschijnt niet) en druk op Enter: " << std::flush;
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalBefore);
        std::signal(SIGINT, SIG_DFL);
        std::cerr << '\n';
    }
    return PrintCodeHashLines(line, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A closed standard error (a pipe whose reader is gone) must not end the program: its
    // writes fail quietly instead.
    std::signal(SIGPIPE, SIG_IGN);
    const CommandLine line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.asked) {
    case Asked::Lessons: return runLessons();
    case Asked::Check: return CheckSettings(systemVariable, std::cout);
    case Asked::CodeHash: return printCodeHash();
    case Asked::Help: std::cout << kUsage; return 0;
    case Asked::Version: std::cout << "schroefmaat " SCHROEFMAAT_VERSION "\n"; return 0;
    case Asked::Unknown: break;
    }
    std::cerr << line.complaint << '\n' << kUsage;
    return 2;
}
