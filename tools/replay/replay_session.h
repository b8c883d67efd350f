#pragma once
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "display/backend/headless/headless_backend.h"
#include "display/display.h"
#include "tools/replay/replay_command.h"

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
    friend const std::vector<CommandRow>& replayCommands();

    // Answers what waits and runs commands until one lets the program run on.
    void serve();
    std::optional<ReplayCommand> nextCommand();
    void commandFailed(const std::string& message);
    // Lets the program run on after queue has queued its input; false once it has ended.
    bool runOn(const std::function<void()>& queue);
    void queueKeys(const std::vector<std::string>& keys);
    // Whether the mode has that cell; an error if not.
    bool cellOnScreen(int row, int column);

    // The commands' handlers; true when the program should run on.
    bool typeKeys(const ReplayCommand& command);
    bool pauseAfterKeys(const ReplayCommand& command);
    bool waitFor(const ReplayCommand& command);
    bool click(const ReplayCommand& command);
    bool turnWheel(const ReplayCommand& command);
    bool printScreen(const ReplayCommand& command);
    bool printShownText(const ReplayCommand& command);
    bool expect(const ReplayCommand& command);
    bool printCell(const ReplayCommand& command);
    bool printPixel(const ReplayCommand& command);
    bool shoot(const ReplayCommand& command);
    bool printBeeps(const ReplayCommand& command);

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
