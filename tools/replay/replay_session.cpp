/*
 * Runs script commands inside the program's own wait for input: the backend's hooks call in,
 * serve() works through commands, and returning from the hook lets the program go on. Handlers
 * that resume the program go through runOn(), which queues input and leaves "ok" in reply_, so
 * that answer is printed only when the program next stops. The other handlers answer at once and
 * return false, which keeps serve() reading. Once the program has ended, finish() works through
 * the remaining commands.
 */
#include "tools/replay/replay_session.h"

#include "display/backend/utf8_text.h"
#include "display/frame_conversion.h"
#include "display/screen_text.h"
#include "tools/png_file.h"

// A negative waitUntil_ means no wait is set. Returning early queues nothing, so the program goes
// on until a poll finds the time reached.
void ReplaySession::onEmptyPoll() {
    if (waitUntil_ >= 0 && backend_.elapsed() < waitUntil_) return;
    waitUntil_ = -1;
    // A pause that has not fired yet is dropped here, or a later idle would stop the program again
    // for the same command.
    stopAtPause_ = false;
    serve();
}

void ReplaySession::onIdle() {
    if (!stopAtPause_) return;
    // Cleared before serve(), since a pause command run in there sets it again for the next stop.
    stopAtPause_ = false;
    serve();
}

void ReplaySession::serve() {
    // reply_ starts as "ready", so the first stop greets the reader before any command is read.
    if (!reply_.empty()) {
        out_ << reply_ << std::endl;
        reply_.clear();
    }
    while (const auto command = nextCommand()) {
        if ((this->*command->row->handler)(*command)) return;
    }
    // The exception unwinds the running program from inside the hook, up to main's catch.
    throw QuitReplay{};
}

void ReplaySession::finish(int status) {
    // Set before the loop, so runOn() queues nothing more and repeats the exit line instead; the
    // handlers' results no longer matter.
    ended_ = true;
    exitStatus_ = status;
    out_ << "exit " << status << std::endl;
    while (const auto command = nextCommand()) (this->*command->row->handler)(*command);
}

std::optional<ReplayCommand> ReplaySession::nextCommand() {
    return readCommand(in_, [this](const std::string& message) { commandFailed(message); });
}

void ReplaySession::commandFailed(const std::string& message) {
    out_ << "error " << message << std::endl;
    // Never cleared, so one bad command marks the whole run as failed.
    failed_ = true;
}

bool ReplaySession::runOn(const std::function<void()>& queue) {
    if (ended_) {
        out_ << "exit " << exitStatus_ << std::endl;
        return false;
    }
    queue();
    reply_ = "ok";
    return true;
}

void ReplaySession::queueKeys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) backend_.queueKey(key);
}

bool ReplaySession::typeKeys(const ReplayCommand& command) {
    return runOn([&] { queueKeys(command.keys); });
}

bool ReplaySession::pauseAfterKeys(const ReplayCommand& command) {
    return runOn([&] {
        queueKeys(command.keys);
        stopAtPause_ = true;
    });
}

bool ReplaySession::waitFor(const ReplayCommand& command) {
    // 1500 given at elapsed 2.0 sets waitUntil_ to 3.5.
    return runOn([&] { waitUntil_ = backend_.elapsed() + static_cast<double>(command.numbers[0]) / 1000; });
}

bool ReplaySession::click(const ReplayCommand& command) {
    const int x = static_cast<int>(command.numbers[0]);
    const int y = static_cast<int>(command.numbers[1]);
    // Medium resolution is half as wide as the widest picture.
    if (!display_.screen().onScreen(x, y)) {
        commandFailed("usage: click X Y (a pixel of the picture)");
        return false;
    }
    return runOn([&] { backend_.queuePress(x, y); });
}

bool ReplaySession::turnWheel(const ReplayCommand& command) {
    return runOn([&] { backend_.queueWheel(static_cast<int>(command.numbers[0])); });
}

bool ReplaySession::printScreen(const ReplayCommand&) {
    const Screen& screen = display_.screen();
    out_ << "mode " << modeName(screen.mode()) << '\n';
    for (int row = 1; row <= Screen::kRows; ++row) out_ << screenRow(screen, row) << '\n';
    out_.flush();
    return false;
}

bool ReplaySession::printShownText(const ReplayCommand&) {
    const ShownText text = display_.readText();
    // The line count comes first, so a reader knows how many text lines follow before a possible
    // arrow line.
    out_ << (text.picture ? "picture " : "text ") << text.lines.size() << '\n';
    for (const ShownLine& line : text.lines) out_ << line.row << ' ' << line.column << ' ' << line.text << '\n';
    if (text.pointedControl)
        out_ << "arrow" << (text.pointedControl->empty() ? "" : " ") << *text.pointedControl << '\n';
    out_.flush();
    return false;
}

bool ReplaySession::cellOnScreen(int row, int column) {
    // Medium resolution has half the columns of the widest screen.
    if (column <= display_.screen().columns()) return true;
    commandFailed("no such cell " + std::to_string(row) + " " + std::to_string(column));
    return false;
}

bool ReplaySession::expect(const ReplayCommand& command) {
    const Screen& screen = display_.screen();
    const int row = static_cast<int>(command.numbers[0]);
    const int column = static_cast<int>(command.numbers[1]);
    const std::string& expected = command.text;
    if (!cellOnScreen(row, column)) return false;
    // The length is in characters, not bytes, because the screen is read one character a cell.
    const std::string got = screenText(screen, row, column, CharacterCount(expected));
    if (got == expected) {
        out_ << "ok" << std::endl;
    } else {
        out_ << "mismatch " << row << ' ' << column << " expected \"" << expected << "\" got \"" << got << '"'
             << std::endl;
        failed_ = true;
    }
    return false;
}

bool ReplaySession::printCell(const ReplayCommand& command) {
    const Screen& screen = display_.screen();
    const int row = static_cast<int>(command.numbers[0]);
    const int column = static_cast<int>(command.numbers[1]);
    if (!cellOnScreen(row, column)) return false;
    const CellReading cell = readCell(screen, row, column);
    out_ << cell.code << ' ' << cell.fg << ' ' << cell.bg << std::endl;
    return false;
}

bool ReplaySession::printPixel(const ReplayCommand& command) {
    const Screen& screen = display_.screen();
    const int x = static_cast<int>(command.numbers[0]);
    const int y = static_cast<int>(command.numbers[1]);
    if (!screen.isGraphics() || !screen.onScreen(x, y)) {
        commandFailed("no such pixel " + std::to_string(x) + " " + std::to_string(y));
        return false;
    }
    out_ << int(screen.pixel(x, y)) << std::endl;
    return false;
}

bool ReplaySession::shoot(const ReplayCommand& command) {
    // Caught here because the handler runs inside the program: an unwritable path fails this
    // command and does not unwind the program.
    try {
        writePng(command.text, convertToFrame(display_.screen(), true));
        out_ << "ok" << std::endl;
    } catch (const std::exception& e) {
        commandFailed(e.what());
    }
    return false;
}

bool ReplaySession::printBeeps(const ReplayCommand&) {
    out_ << backend_.beeps() << std::endl;
    return false;
}
