#pragma once
#include <stdexcept>
#include <string>

// An invalid setting, in Dutch: what is wrong, where (a file and line, or the variable) and
// how to mend it. what() holds all three for standard error. Never holds a code's value.
struct SettingsError : std::runtime_error {
    SettingsError(const std::string& problem, const std::string& place, const std::string& mend);
    std::string problem;
    std::string place;
    std::string mend;
};

// A hash that asks more rounds than kMostCodeHashIterations, given at place.
SettingsError TooManyRoundsError(const std::string& place);
