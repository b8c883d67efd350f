#include "settings/code_line_reader.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

namespace {

constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGTSTP, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = std::size(kSignals);

struct termios terminalBefore;
struct termios terminalQuiet;
struct sigaction actionsBefore[kSignalCount];

void putBack() { tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalBefore); }

void onSignal(int number);

void catchSignal(int number) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
}

// The terminal is put back, then the signal does what it would have done without us.
void onSignal(int number) {
    const int savedError = errno;
    putBack();
    signal(number, SIG_DFL);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, number);
    sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
    raise(number);
    // Only a stop comes back here, once the program goes on.
    catchSignal(number);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalQuiet);
    errno = savedError;
}

// Echo off for as long as it lives, with the signals caught that would leave it off.
class QuietTerminal {
public:
    QuietTerminal() {
        terminalQuiet = terminalBefore;
        terminalQuiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        for (std::size_t i = 0; i < kSignalCount; ++i) {
            sigaction(kSignals[i], nullptr, &actionsBefore[i]);
            // A signal ignored before (nohup) stays ignored.
            if (actionsBefore[i].sa_handler != SIG_IGN) catchSignal(kSignals[i]);
        }
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalQuiet);
    }
    ~QuietTerminal() {
        // Flushing drops what was typed past a refused line, so the shell does not run it.
        putBack();
        for (std::size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &actionsBefore[i], nullptr);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
};

void writeError(const char* text) {
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

CodeLineRead readLine(std::string& line) {
    line.reserve(kLongestCodeLine + 1);
    while (true) {
        char byte = 0;
        const ssize_t got = read(STDIN_FILENO, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return CodeLineRead::Unreadable;
        if (got == 0 || byte == '\n') return CodeLineRead::Line;
        if (line.size() == kLongestCodeLine) return CodeLineRead::TooLong;
        line += byte;
    }
}

}  // namespace

CodeLineRead ReadCodeLine(std::string& line, const char* prompt) {
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &terminalBefore) != 0) return readLine(line);
    const QuietTerminal quiet;
    writeError(prompt);
    const CodeLineRead read = readLine(line);
    writeError("\n");
    return read;
}
