#include "app/settings.h"

#include <cctype>

std::string teacherCodeSetting(const char* value) {
    if (value == nullptr) return "KRAAL";
    std::string code(value);
    bool valid = code.size() == 5;
    for (char& ch : code) {
        if (!std::isalpha(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) > 127)
            valid = false;
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    if (!valid)
        // The value is not echoed: it is meant to be a secret, and may be nearly right.
        throw SettingsError("SCHROEFMAAT_CODE must be exactly five letters A-Z (the teacher's code)");
    return code;
}
