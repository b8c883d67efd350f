/*
 * Builds the origin of a setting, from a file line or a variable, and turns it into the Dutch
 * place that messages name.
 */
#include "settings/setting_origin.h"

SettingOrigin SettingOrigin::inFile(const std::string& file, int line) { return {Kind::File, file, line, ""}; }

SettingOrigin SettingOrigin::inVariable(const std::string& variable) { return {Kind::Variable, "", 0, variable}; }

std::string SettingOrigin::text() const {
    switch (kind) {
    case Kind::Default: return "standaard";
    case Kind::File: return file + ", regel " + std::to_string(line);
    case Kind::Variable: return variable;
    }
    return "";
}
