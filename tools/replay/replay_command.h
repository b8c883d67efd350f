#pragma once
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

class ReplaySession;
struct ReplayCommand;

// What a word of a command must be: a number within its range, a double-quoted text, any
// word, or (the last argument, taking every word left) the keys to type.
enum class ArgumentKind { kNumber, kQuotedText, kWord, kKeys };

struct ArgumentRule {
    const char* name;  // in usage messages upper-cased, and its key in the printed steps
    ArgumentKind kind;
    long min = 0;
    long max = 0;
    bool zeroAllowed = true;
};

// One command of the replay protocol. The program runs on after a command that runsOn, until
// it waits for input again; its handler returns whether it did.
struct CommandRow {
    const char* name;
    std::vector<ArgumentRule> arguments;
    bool runsOn;
    bool (ReplaySession::*handler)(const ReplayCommand&);
};

// Every command the driver knows, one row each.
const std::vector<CommandRow>& replayCommands();

// A command line read against its row: its numbers and text in the order of the row's
// arguments, and the key texts it types with every repeat written out.
struct ReplayCommand {
    const CommandRow* row = nullptr;
    std::string line;
    std::vector<long> numbers;
    std::string text;
    std::vector<std::string> keys;
};

// The next command of a script; each line that is no valid command goes to failed, with why,
// and is skipped. Nothing at the script's end or at quit.
std::optional<ReplayCommand> readCommand(std::istream& in, const std::function<void(const std::string&)>& failed);
