#include "tools/replay/replay_session.h"

#include <cstdlib>

#include "display/frame_conversion.h"
#include "display/png_file.h"
#include "tools/replay/replay_words.h"
#include "tools/replay/screen_text.h"

namespace {

bool parseInt(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0';
}

// An hour: longer than any page's timer, and with the program animating all the while a
// day would take minutes of real time.
constexpr long kMaxWaitMilliseconds = 3600000;

bool isQuoted(const std::string& word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

}  // namespace

void ReplaySession::onEmptyPoll() {
    if (waitUntil_ >= 0 && backend_.elapsed() < waitUntil_) return;
    waitUntil_ = -1;
    stopAtPause_ = false;
    serve();
}

void ReplaySession::onIdle() {
    if (!stopAtPause_) return;
    stopAtPause_ = false;
    serve();
}

void ReplaySession::serve() {
    if (!reply_.empty()) {
        out_ << reply_ << std::endl;
        reply_.clear();
    }
    while (const auto words = nextCommand()) {
        if (runCommand(*words)) return;
    }
    throw QuitReplay{};
}

void ReplaySession::finish(int status) {
    ended_ = true;
    exitStatus_ = status;
    out_ << "exit " << status << std::endl;
    while (const auto words = nextCommand()) runCommand(*words);
}

std::optional<std::vector<std::string>> ReplaySession::nextCommand() {
    std::string line;
    while (std::getline(in_, line)) {
        auto words = splitWords(line);
        if (!words) {
            commandFailed("unclosed quote: " + line);
            continue;
        }
        if (words->empty() || words->front()[0] == '#') continue;
        if (words->front() == "quit") return std::nullopt;
        return words;
    }
    return std::nullopt;
}

void ReplaySession::commandFailed(const std::string& message) {
    out_ << "error " << message << std::endl;
    failed_ = true;
}

bool ReplaySession::runCommand(const std::vector<std::string>& words) {
    const std::string& command = words.front();
    const Screen& screen = display_.screen();
    long a = 0;
    long b = 0;
    if (command == "keys" || command == "pause" || command == "wait") {
        std::vector<KeyWord> keys;
        std::size_t count = 0;
        if (command != "wait") {
            for (size_t i = 1; i < words.size(); ++i) {
                auto word = parseKeyWord(words[i]);
                if (!word) {
                    commandFailed("unknown key " + words[i]);
                    return false;
                }
                count += word->count();
                if (count > kMaxKeysPerLine) {
                    commandFailed("too many keys: at most " + std::to_string(kMaxKeysPerLine) + " in one line");
                    return false;
                }
                keys.push_back(std::move(*word));
            }
        } else if (words.size() != 2 || !parseInt(words[1], a) || a < 0) {
            commandFailed("usage: wait MS");
            return false;
        } else if (a > kMaxWaitMilliseconds) {
            commandFailed("wait too long: at most " + std::to_string(kMaxWaitMilliseconds) + " ms");
            return false;
        }
        if (ended_) {
            out_ << "exit " << exitStatus_ << std::endl;
            return false;
        }
        for (const KeyWord& word : keys)
            for (std::size_t i = 0; i < word.repeat; ++i)
                for (const std::string& key : word.once) backend_.queueKey(key);
        if (command == "wait") waitUntil_ = backend_.elapsed() + static_cast<double>(a) / 1000;
        stopAtPause_ = command == "pause";
        reply_ = "ok";
        return true;
    }
    if (command == "click" || command == "wheel") return queuePointer(words);
    if (command == "screen" && words.size() == 1) {
        out_ << "mode " << modeName(screen.mode()) << '\n';
        for (int row = 1; row <= Screen::kRows; ++row) out_ << screenRow(screen, row) << '\n';
        out_.flush();
    } else if (command == "expect" && words.size() == 4 && parseInt(words[1], a) && parseInt(words[2], b) &&
               isQuoted(words[3])) {
        expect(words);
    } else if (command == "cell" && words.size() == 3 && parseInt(words[1], a) && parseInt(words[2], b) && a >= 1 &&
               a <= Screen::kRows && b >= 1 && b <= screen.columns()) {
        const CellReading cell = readCell(screen, static_cast<int>(a), static_cast<int>(b));
        out_ << cell.code << ' ' << cell.fg << ' ' << cell.bg << std::endl;
    } else if (command == "pixel" && words.size() == 3 && parseInt(words[1], a) && parseInt(words[2], b) &&
               screen.isGraphics() && screen.onScreen(static_cast<int>(a), static_cast<int>(b))) {
        out_ << int(screen.pixel(static_cast<int>(a), static_cast<int>(b))) << std::endl;
    } else if (command == "shot" && words.size() == 2) {
        try {
            writePng(words[1], convertToFrame(screen, true));
            out_ << "ok" << std::endl;
        } catch (const std::exception& e) {
            commandFailed(e.what());
        }
    } else if (command == "beeps" && words.size() == 1) {
        out_ << backend_.beeps() << std::endl;
    } else {
        std::string line;
        for (const auto& word : words) line += (line.empty() ? "" : " ") + word;
        commandFailed("bad command: " + line);
    }
    return false;
}

bool ReplaySession::queuePointer(const std::vector<std::string>& words) {
    const bool click = words.front() == "click";
    long a = 0;
    long b = 0;
    const bool valid = click ? words.size() == 3 && parseInt(words[1], a) && parseInt(words[2], b) &&
                                   display_.screen().onScreen(static_cast<int>(a), static_cast<int>(b))
                             : words.size() == 2 && parseInt(words[1], a) && a != 0 && a >= -1000 && a <= 1000;
    if (!valid) {
        commandFailed(click ? "usage: click X Y (a pixel of the picture)" : "usage: wheel N (not 0)");
        return false;
    }
    if (ended_) {
        out_ << "exit " << exitStatus_ << std::endl;
        return false;
    }
    if (click) {
        backend_.queuePress(static_cast<int>(a), static_cast<int>(b));
    } else {
        backend_.queueWheel(static_cast<int>(a));
    }
    reply_ = "ok";
    return true;
}

void ReplaySession::expect(const std::vector<std::string>& words) {
    const Screen& screen = display_.screen();
    const int row = std::atoi(words[1].c_str());
    const int column = std::atoi(words[2].c_str());
    const std::string expected = words[3].substr(1, words[3].size() - 2);
    if (row < 1 || row > Screen::kRows || column < 1 || column > screen.columns()) {
        commandFailed("no such cell " + words[1] + " " + words[2]);
        return;
    }
    const std::string got = screenText(screen, row, column, expected.size());
    if (got == expected) {
        out_ << "ok" << std::endl;
    } else {
        out_ << "mismatch " << row << ' ' << column << " expected \"" << expected << "\" got \"" << got << '"'
             << std::endl;
        failed_ = true;
    }
}
