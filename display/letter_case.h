#pragma once
#include <string>

// a-z turned into capitals in the text itself, so no copy of it is made; every other byte
// stays.
inline std::string& toCapitals(std::string& text) {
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
