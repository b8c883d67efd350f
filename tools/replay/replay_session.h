#pragma once
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "display/backend/headless/headless_backend.h"
#include "display/display.h"

// Thrown from the empty-poll hook when the script says quit or ends.
struct QuitReplay {};

// The replay protocol over a running program: commands are read whenever the program waits
// for input with an empty queue (or, after `pause`, first pauses on the clock), and the
// program runs on after `keys`, `click`, `wheel`, `pause` and `wait`.
class ReplaySession {
public:
    ReplaySession(std::istream& in, std::ostream& out, HeadlessBackend& backend, const Display& display)
        : in_(in), out_(out), backend_(backend), display_(display) {}

    // The backend's empty-poll hook.
    void onEmptyPoll();
    // The backend's idle hook.
    void onIdle();

    // The program has ended with this status: answers what waits, then serves the rest.
    void finish(int status);

    bool failed() const { return failed_; }

private:
    // Answers what waits and runs commands until one lets the program run on.
    void serve();
    // The next command of the script; nothing at its end or at quit.
    std::optional<std::vector<std::string>> nextCommand();
    // Runs one command; true when the program should run on (keys or wait).
    bool runCommand(const std::vector<std::string>& words);
    void commandFailed(const std::string& message);
    void expect(const std::vector<std::string>& words);
    // click X Y or wheel N: queues it; true when the program should run on.
    bool queuePointer(const std::vector<std::string>& words);

    std::istream& in_;
    std::ostream& out_;
    HeadlessBackend& backend_;
    const Display& display_;
    std::string reply_ = "ready";
    double waitUntil_ = -1;
    bool stopAtPause_ = false;
    bool ended_ = false;
    int exitStatus_ = 0;
    bool failed_ = false;
};
