/*
 * Measures how long a fresh process takes to show its first frame. The parent starts this same
 * executable again with --first-frame, its standard output tied to a pipe. The child opens the
 * asked window and, right after its first present, prints its clock reading and exits. The parent
 * subtracts its own reading from just before the start, which works only because both processes
 * read the same clock.
 */
#include "bench/start_up.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "app/program.h"
#include "bench/bare_sdl_window.h"
#include "display/backend/sdl/sdl_backend.h"
#include "tests/support/clocks.h"
#include "tests/support/watched_backend.h"

extern char** environ;

namespace {

constexpr int kStarts = 9;
constexpr const char* kSelf = "/proc/self/exe";

[[noreturn]] void reportFirstFrame() {
    std::printf("%.9f\n", wallSeconds());
    std::fflush(stdout);
    // At once: what the program does after its first frame is not part of its start.
    std::_Exit(0);
}

double oneStart(const std::string& which, std::vector<char*>& environment) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> args{"schroefmaat-bench", "--first-frame", which};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const double start = wallSeconds();
    pid_t child = 0;
    const int failed = posix_spawn(&child, kSelf, &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end before reading, or a child that ends without
    // printing would leave the read waiting forever.
    close(output[1]);
    if (failed != 0) throw std::runtime_error("cannot start the benchmark again");
    // Zeroed and read one byte short, so the text always ends in a null for strtod.
    char text[64] = {};
    const ssize_t got = read(output[0], text, sizeof text - 1);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that exits with 0 but never showed a frame has printed nothing, so the byte count is
    // checked as well as the status.
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the " + which + " start showed no frame");
    return std::strtod(text, nullptr) - start;
}

}  // namespace

double startUpSeconds(const std::string& which, const std::vector<std::string>& settings) {
    // A copy, because the environment needs pointers to writable characters; it must outlive the
    // starts and not grow once the pointers are taken.
    std::vector<std::string> added = settings;
    std::vector<char*> environment;
    // The added settings come before the inherited ones, so a lookup that takes the first match,
    // as glibc's getenv does, finds them first.
    for (std::string& setting : added) environment.push_back(setting.data());
    for (char** inherited = environ; *inherited != nullptr; ++inherited) environment.push_back(*inherited);
    environment.push_back(nullptr);
    std::vector<double> times;
    for (int i = 0; i < kStarts; ++i) times.push_back(oneStart(which, environment));
    return median(times);
}

int runUntilFirstFrame(const std::string& which) {
    if (which == "bare") {
        BareSdlWindow window;
        window.present(Frame{Screen::kHiResWidth, Screen::kHeight,
                             std::vector<std::uint8_t>(Screen::kHiResWidth * Screen::kHeight * 4, 0)});
        reportFirstFrame();
    }
    if (which == "program") {
        SdlBackend window;
        WatchedBackend backend(window);
        backend.afterPresent = reportFirstFrame;
        // Reached as a return only when the program ended without a present, since the hook exits
        // the process.
        return RunProgram(backend, Settings{});
    }
    std::fprintf(stderr, "schroefmaat-bench: --first-frame program|bare\n");
    return 2;
}
