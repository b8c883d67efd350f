/*
 * Turns the lines of a replay script into commands that are ready to run, without running them.
 * One table gives each command its name, the rules for its arguments and its handler; both the
 * checking and the usage messages are drawn from it, so a new command needs only a row. A line is
 * split into words, matched to its row and checked word by word, and key words are written out
 * last. The helpers return an error text, or nothing when all went well, and readCommand passes
 * that text to its caller and goes on with the next line.
 */
#include "tools/replay/replay_command.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "display/screen.h"
#include "tools/replay/replay_session.h"
#include "tools/replay/replay_words.h"

namespace {

// An hour: longer than any page's timer, and with the program animating all the while a
// day would take minutes of real time.
constexpr long kMaxWaitMilliseconds = 3600000;
// More steps than any hand turns the wheel at once: a count past it is a typing mistake.
constexpr long kMaxWheelSteps = 1000;

// The ranges include both ends, so the last pixel is one less than the size.
constexpr long kLastX = Screen::kHiResWidth - 1;
constexpr long kLastY = Screen::kHeight - 1;

// Rows and columns count from 1, pixels from 0.
const ArgumentRule kRow{"row", ArgumentKind::kNumber, 1, Screen::kRows};
const ArgumentRule kColumn{"column", ArgumentKind::kNumber, 1, Screen::kColumns};
const ArgumentRule kX{"x", ArgumentKind::kNumber, 0, kLastX};
const ArgumentRule kY{"y", ArgumentKind::kNumber, 0, kLastY};
const ArgumentRule kKeys{"keys", ArgumentKind::kKeys};

// Builds the message from the row's rules: expect gives usage: expect ROW COLUMN "TEXT", and keys
// gives usage: keys K ...
std::string usageOf(const CommandRow& row) {
    std::string usage = std::string("usage: ") + row.name;
    for (const ArgumentRule& rule : row.arguments) {
        std::string name = rule.name;
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        usage += " " + (rule.kind == ArgumentKind::kQuotedText ? '"' + name + '"'
                        : rule.kind == ArgumentKind::kKeys     ? "K ..."
                                                               : name);
    }
    return usage;
}

std::optional<long> numberOf(const std::string& word) {
    // Without this, strtol would stop at once on the terminating zero and an empty word would pass
    // as 0.
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would condemn a good
    // number.
    errno = 0;
    const long value = std::strtol(word.c_str(), &end, 10);
    // The whole word must be used up: 12x stops at the x and is refused.
    if (*end != '\0' || errno == ERANGE) return std::nullopt;
    return value;
}

// The length check keeps a lone quote from serving as both the opening and the closing one.
bool isQuoted(const std::string& word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

// Reads the key words; the cap counts the whole line before a key of it is written out.
std::optional<std::string> readKeys(const std::vector<std::string>& words, size_t from, ReplayCommand& command) {
    // Holds the words unexpanded during the first pass, so a refused line leaves command.keys
    // empty.
    std::vector<KeyWord> keys;
    std::size_t count = 0;
    for (size_t i = from; i < words.size(); ++i) {
        auto word = parseKeyWord(words[i]);
        if (!word) return "unknown key " + words[i];
        count += word->count();
        if (count > kMaxKeysPerLine)
            return "too many keys: at most " + std::to_string(kMaxKeysPerLine) + " in one line";
        keys.push_back(std::move(*word));
    }
    command.keys.reserve(count);
    for (const KeyWord& word : keys) word.appendTo(command.keys);
    return std::nullopt;
}

// The command, or why the words are none.
std::optional<std::string> parse(const std::vector<std::string>& words, ReplayCommand& command) {
    // Needs at least one word, and command.line already set for the error text.
    const CommandRow* row = nullptr;
    for (const CommandRow& candidate : replayCommands())
        if (words.front() == candidate.name) row = &candidate;
    if (row == nullptr) return "bad command: " + command.line;
    command.row = row;
    const bool takesKeys = !row->arguments.empty() && row->arguments.back().kind == ArgumentKind::kKeys;
    // The number of words that must be there; a keys argument takes the rest, which may be none,
    // so keys alone is a valid line.
    const size_t fixed = row->arguments.size() - (takesKeys ? 1 : 0);
    if (words.size() - 1 < fixed || (!takesKeys && words.size() - 1 > fixed)) return usageOf(*row);
    for (size_t i = 0; i < fixed; ++i) {
        const ArgumentRule& rule = row->arguments[i];
        const std::string& word = words[i + 1];
        if (rule.kind == ArgumentKind::kWord) {
            // One text field is enough, as no row has more than one word or quoted argument.
            command.text = word;
        } else if (rule.kind == ArgumentKind::kQuotedText) {
            if (!isQuoted(word)) return usageOf(*row);
            command.text = word.substr(1, word.size() - 2);
        } else {
            const auto number = numberOf(word);
            if (!number) return usageOf(*row);
            // The wheel's range of -1000 to 1000 spans 0, so its ban on 0 needs a test of its own.
            if (*number < rule.min || *number > rule.max || (*number == 0 && !rule.zeroAllowed))
                return usageOf(*row) + " (" + rule.name + " from " + std::to_string(rule.min) + " to " +
                       std::to_string(rule.max) + (rule.zeroAllowed ? "" : ", not 0") + ")";
            command.numbers.push_back(*number);
        }
    }
    return takesKeys ? readKeys(words, fixed + 1, command) : std::nullopt;
}

}  // namespace

// The table is built at the first call and lives until the program ends, so the row pointers in
// commands stay valid.
const std::vector<CommandRow>& replayCommands() {
    static const std::vector<CommandRow> rows = {
        {"keys", {kKeys}, true, &ReplaySession::typeKeys},
        {"pause", {kKeys}, true, &ReplaySession::pauseAfterKeys},
        {"wait", {{"ms", ArgumentKind::kNumber, 0, kMaxWaitMilliseconds}}, true, &ReplaySession::waitFor},
        {"click", {kX, kY}, true, &ReplaySession::click},
        {"wheel",
         {{"steps", ArgumentKind::kNumber, -kMaxWheelSteps, kMaxWheelSteps, false}},
         true,
         &ReplaySession::turnWheel},
        {"screen", {}, false, &ReplaySession::printScreen},
        {"text", {}, false, &ReplaySession::printShownText},
        {"expect", {kRow, kColumn, {"text", ArgumentKind::kQuotedText}}, false, &ReplaySession::expect},
        {"cell", {kRow, kColumn}, false, &ReplaySession::printCell},
        {"pixel", {kX, kY}, false, &ReplaySession::printPixel},
        {"shot", {{"file", ArgumentKind::kWord}}, false, &ReplaySession::shoot},
        {"beeps", {}, false, &ReplaySession::printBeeps},
    };
    return rows;
}

std::optional<ReplayCommand> readCommand(std::istream& in, const std::function<void(const std::string&)>& failed) {
    std::string line;
    while (std::getline(in, line)) {
        const auto words = splitWords(line);
        if (!words) {
            failed("unclosed quote: " + line);
            continue;
        }
        // A # starts a comment only at the first word.
        if (words->empty() || words->front()[0] == '#') continue;
        // The caller gets the same empty result as at the end of the script, and words after quit
        // are ignored.
        if (words->front() == "quit") return std::nullopt;
        // Made afresh for each line, so numbers from a line that failed halfway cannot end up in
        // the next command.
        ReplayCommand command;
        command.line = line;
        if (const auto error = parse(*words, command)) {
            failed(*error);
            continue;
        }
        return command;
    }
    return std::nullopt;
}
