#pragma once
#include <string>

// A teacher's code is five letters A-Z, taken in capitals. Turns the text into capitals and
// tells whether it is one.
inline bool takeTeacherCode(std::string& code) {
    bool valid = code.size() == 5;
    for (char& ch : code) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z') valid = false;
    }
    return valid;
}
