#pragma once
#include <stdexcept>
#include <string>

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The teacher's code from the value of SCHROEFMAAT_CODE (nullptr when unset): five letters
// A-Z, taken in capitals; KRAAL when unset. Throws SettingsError naming the rule otherwise.
std::string teacherCodeSetting(const char* value);
