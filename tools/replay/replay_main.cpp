// schroefmaat-replay: the program on the headless backend, driven by a line protocol.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/program_start.h"
#include "files/standard_error.h"
#include "results/results_csv.h"
#include "results/results_file.h"
#include "results/results_place.h"
#include "results/results_reports.h"
#include "settings/settings.h"
#include "settings/xdg_folders.h"
#include "tools/replay/replay_session.h"
#include "tools/replay/replay_steps.h"

namespace {

int usage() {
    std::cerr << "usage: schroefmaat-replay [--no-graphics] [--time HH:MM:SS] [--results FILE|FOLDER/]\n"
                 "                          [--own-results FILE] [--system-config FOLDER] [--real-names]\n"
                 "                          [SCRIPT]\n"
                 "       schroefmaat-replay --steps [SCRIPT]\n";
    return 2;
}

constexpr const char* kReplayName = "replay";

bool parseTime(const char* text, double& seconds) {
    int h = 0, m = 0, s = 0;
    char rest = 0;
    if (std::sscanf(text, "%d:%d:%d%c", &h, &m, &s, &rest) != 3) return false;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
    seconds = h * 3600.0 + m * 60.0 + s;
    return true;
}

// Results are stamped with a fixed date, the virtual clock's time and fixed names, so a run
// always writes the same lines; with realNames the account and computer are the real ones,
// as the program's are (a class folder counts a line only as its file's account's).
ResultsStamp replayStamp(double secondsSinceMidnight, bool realNames) {
    const int seconds = static_cast<int>(secondsSinceMidnight);
    std::tm time{};
    time.tm_year = 2000 - 1900;
    time.tm_mday = 1;
    time.tm_hour = seconds / 3600;
    time.tm_min = seconds / 60 % 60;
    time.tm_sec = seconds % 60;
    if (realNames) return {IsoDateTime(time), UtcOffsetText(0), AccountName(), "", ComputerName()};
    return {IsoDateTime(time), UtcOffsetText(0), kReplayName, "", kReplayName};
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that has gone away makes writes fail, not the driver end mid-script.
    std::signal(SIGPIPE, SIG_IGN);
    bool graphics = true;
    double timeOfDay = -1;
    const char* scriptPath = nullptr;
    const char* resultsPath = nullptr;
    const char* ownResultsPath = nullptr;
    // A test names a folder of its own, so the machine's school file never counts.
    const char* systemFolder = kSystemConfigFolder;
    bool steps = false;
    bool realNames = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-graphics") == 0) {
            graphics = false;
        } else if (std::strcmp(argv[i], "--time") == 0 && i + 1 < argc) {
            if (!parseTime(argv[++i], timeOfDay)) return usage();
        } else if (std::strcmp(argv[i], "--steps") == 0) {
            steps = true;
        } else if (std::strcmp(argv[i], "--results") == 0 && i + 1 < argc) {
            resultsPath = argv[++i];
        } else if (std::strcmp(argv[i], "--own-results") == 0 && i + 1 < argc) {
            ownResultsPath = argv[++i];
        } else if (std::strcmp(argv[i], "--system-config") == 0 && i + 1 < argc) {
            systemFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--real-names") == 0) {
            realNames = true;
        } else if (argv[i][0] != '-' && scriptPath == nullptr) {
            scriptPath = argv[i];
        } else {
            return usage();
        }
    }
    std::ifstream script;
    if (scriptPath != nullptr) {
        script.open(scriptPath);
        if (!script) {
            std::cerr << "schroefmaat-replay: cannot read " << scriptPath << '\n';
            return 2;
        }
    }
    std::istream& in = scriptPath != nullptr ? static_cast<std::istream&>(script) : std::cin;
    if (steps) return printSteps(in, std::cout, std::cerr);

    // The program's own settings; an invalid one is shown on its page, as the program does.
    const Environment environment = [](const char* name) { return std::getenv(name); };
    const ProgramStart start(environment, systemFolder, CodeInEnvironment(), "schroefmaat-replay", SayOnStandardError);

    HeadlessBackend backend(graphics);
    if (timeOfDay >= 0) backend.setTimeOfDay(timeOfDay);
    Display display(backend);
    // Results only where --results says (a folder ending in / is a class folder), and a line
    // the class folder refuses only where --own-results says: a run must never write into a
    // real class's folder that a settings file names, nor into the user's data folder.
    const ResultsPlace place = resultsPath != nullptr ? ResultsPlaceNamed(resultsPath) : ResultsPlace{};
    const ResultsPlace ownPlace = ownResultsPath != nullptr ? ResultsPlace{ownResultsPath, true} : ResultsPlace{};
    ResultsFile results(place, LockWaitOn(backend), std::cerr, ownPlace);
    LessonReports reports;
    if (!place.path.empty()) {
        reports =
            CsvResultsReports([&backend, realNames] { return replayStamp(backend.secondsSinceMidnight(), realNames); },
                              [&results](const std::string& line) { return results.append(line); });
    }
    ReplaySession session(in, std::cout, backend, display);
    backend.onEmptyPoll = [&session] { session.onEmptyPoll(); };
    backend.onIdle = [&session] { session.onIdle(); };
    try {
        const int status = start.run(display, reports);
        backend.onEmptyPoll = nullptr;
        backend.onIdle = nullptr;
        session.finish(status);
    } catch (const QuitReplay&) {
    } catch (const std::exception& e) {
        std::cerr << "schroefmaat-replay: the program failed: " << e.what() << '\n';
        return 3;
    }
    return session.failed() ? 1 : 0;
}
