#pragma once
#include <string>

#include "display/letter_case.h"

// A teacher's code is five letters A-Z, taken in capitals. Turns the text into capitals and
// tells whether it is one.
inline bool takeTeacherCode(std::string& code) {
    code = inCapitals(code);
    bool valid = code.size() == 5;
    for (const char ch : code)
        if (ch < 'A' || ch > 'Z') valid = false;
    return valid;
}
