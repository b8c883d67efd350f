#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Splits a command line into words; a double-quoted word keeps its blanks (\" and \\ escape).
// Nothing when a quote is left open.
std::optional<std::vector<std::string>> splitWords(const std::string& line);

// The most keys one `keys` line may type. A line asking more is refused before any key is
// queued: a typing mistake in a script must not exhaust memory or run for hours.
constexpr std::size_t kMaxKeysPerLine = 100000;

// A `keys` word: a key name (SPACE, RETURN, UP, F1, ...) or a quoted text typed character by
// character, either followed by *N to repeat.
struct KeyWord {
    std::vector<std::string> once;
    std::size_t repeat = 1;
    // The keys it types; past kMaxKeysPerLine only "more than that".
    std::size_t count() const;
    // Appends the keys it types, repeats written out.
    void appendTo(std::vector<std::string>& keys) const;
};

// Nothing if the word is no key or its repeat no number.
std::optional<KeyWord> parseKeyWord(const std::string& word);

// The key texts a word stands for, in order. Nothing if it is no key or types more than
// kMaxKeysPerLine.
std::optional<std::vector<std::string>> keysOfWord(const std::string& word);
