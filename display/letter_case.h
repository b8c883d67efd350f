#pragma once
#include <string>

// The text with a-z as capitals; every other byte stays.
inline std::string inCapitals(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

// The text with A-Z as small letters; every other byte stays.
inline std::string inSmallLetters(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}
