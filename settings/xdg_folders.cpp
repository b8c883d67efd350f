/*
 * Finds the folders for settings and data from environment variables, read through the Environment
 * it is given. Each folder passes the same test for a leading slash, and an empty string means
 * that there is none.
 */
#include "settings/xdg_folders.h"

#include <algorithm>

namespace {

std::string absoluteOrEmpty(const char* folder) { return folder != nullptr && folder[0] == '/' ? folder : ""; }

std::string homeOr(const Environment& environment, const char* variable, const char* underHome) {
    const std::string folder = absoluteOrEmpty(environment(variable));
    if (!folder.empty()) return folder;
    const std::string home = HomeFolder(environment);
    // Joining to an empty home would give "/.config", a folder at the root.
    return home.empty() ? "" : home + underHome;
}

}  // namespace

const char* const kSystemConfigFolder = SCHROEFMAAT_SYSTEM_CONFIG_DIR;

std::string HomeFolder(const Environment& environment) { return absoluteOrEmpty(environment("HOME")); }

std::string ConfigHome(const Environment& environment) { return homeOr(environment, "XDG_CONFIG_HOME", "/.config"); }

std::string DataHome(const Environment& environment) { return homeOr(environment, "XDG_DATA_HOME", "/.local/share"); }

std::vector<std::string> ConfigFolders(const Environment& environment, const std::string& systemFolder) {
    const char* value = environment("XDG_CONFIG_DIRS");
    const std::string folders = value != nullptr ? value : "";
    std::vector<std::string> absolute;
    std::size_t start = 0;
    while (start <= folders.size()) {
        // After the last colon find gives npos, which becomes the size, so start ends one past it
        // and the loop stops. "/a:b:/c" gives "/a" and "/c".
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = absoluteOrEmpty(folders.substr(start, end - start).c_str());
        if (!folder.empty()) absolute.push_back(folder);
        start = end + 1;
    }
    // Compares the text only: "/etc/xdg/" and "/etc/xdg" count as two folders.
    if (std::find(absolute.begin(), absolute.end(), systemFolder) == absolute.end()) absolute.push_back(systemFolder);
    return absolute;
}
