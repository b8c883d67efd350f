#pragma once
#include <cstddef>
#include <string>

// The longest line --code-hash takes: a code is five letters, so anything near this is no
// code, and reading stops there instead of taking whatever arrives.
inline constexpr std::size_t kLongestCodeLine = 256;

enum class CodeLineRead { Line, TooLong, Unreadable };

// Reads one line from standard input into line, without its line feed, and stops at once
// when it runs past kLongestCodeLine bytes. The line's room is taken beforehand, so growing
// leaves no copy of it behind. At a terminal the prompt goes to standard error and what is
// typed is not echoed; the terminal is put back however the reading ends: a line, the end
// of the input, or a signal that ends or stops the program (after a stop, typing is hidden
// again once it goes on).
CodeLineRead ReadCodeLine(std::string& line, const char* prompt);
