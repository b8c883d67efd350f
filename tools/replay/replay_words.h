#pragma once
#include <optional>
#include <string>
#include <vector>

// Splits a command line into words; a double-quoted word keeps its blanks (\" and \\ escape).
// Nothing when a quote is left open.
std::optional<std::vector<std::string>> splitWords(const std::string& line);

// The key texts a `keys` word stands for: a key name (SPACE, RETURN, UP, F1, ...), a quoted
// text typed character by character, either followed by *N to repeat. Nothing if unknown.
std::optional<std::vector<std::string>> keysOfWord(const std::string& word);
