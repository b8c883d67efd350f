#pragma once
#include <string>

// Where a setting's value came from. What the program does follows kind; text() is only
// what --check and the messages show.
struct SettingOrigin {
    enum class Kind { Default, File, Variable };

    Kind kind = Kind::Default;
    std::string file;  // Kind::File: the settings file and the line in it
    int line = 0;
    std::string variable;  // Kind::Variable: where it is set, in the teacher's words

    static SettingOrigin inFile(const std::string& file, int line);
    static SettingOrigin inVariable(const std::string& variable);

    // In Dutch: "standaard", the file and line, or the variable.
    std::string text() const;
};
