/*
 * Works out where results go and how files in a class folder are named, without creating or
 * writing anything. A setting leads to the caller's fallback, to nowhere or to a named place.
 * ClassFileName and AccountInClassFileName mirror each other: safeName turns an '@' within either
 * part into '_', so the '@' between them marks the split when a name is read back.
 */
#include "results/results_place.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/xdg_folders.h"

namespace {

bool isFolder(const std::string& path) {
    // stat follows symlinks, so a link to a folder counts as one; a path that cannot be looked at
    // does not.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string safeName(const std::string& text) {
    std::string name = text.empty() ? "onbekend" : text;
    for (char& ch : name) {
        // Judged byte by byte and apart from the locale, so a letter of two bytes in UTF-8, such
        // as é, becomes two underscores.
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '.' || ch == '_' || ch == '-';
        if (!plain) ch = '_';
    }
    return name;
}

}  // namespace

ResultsPlace DefaultResultsPlace(const Environment& environment) {
    const std::string dataHome = DataHome(environment);
    if (dataHome.empty()) return {};
    return {dataHome + "/schroefmaat/resultaten.csv", true, false};
}

ResultsPlace ResultsPlaceOf(const Setting& resultsFile, const ResultsPlace& unlessNamed) {
    // The origin is tested before the value, so a default's value plays no part.
    if (resultsFile.origin.kind == SettingOrigin::Kind::Default) return unlessNamed;
    if (resultsFile.value == kResultsOff) return {};
    return ResultsPlaceNamed(resultsFile.value);
}

ResultsPlace ResultsPlaceNamed(const std::string& path) {
    return {path, false, !path.empty() && (path.back() == '/' || isFolder(path))};
}

constexpr const char* kClassFileStart = "resultaten-";
constexpr const char* kClassFileEnd = ".csv";

std::string ClassFileName(const std::string& account, const std::string& computer) {
    return kClassFileStart + safeName(account) + "@" + safeName(computer) + kClassFileEnd;
}

std::string AccountAsInFileName(const std::string& account) { return safeName(account); }

std::optional<std::string> AccountInClassFileName(const std::string& fileName) {
    const std::string start = kClassFileStart, end = kClassFileEnd;
    // The length test comes first: it keeps start and end from overlapping and the subtraction
    // below from wrapping around.
    if (fileName.size() <= start.size() + end.size() || fileName.compare(0, start.size(), start) != 0 ||
        fileName.compare(fileName.size() - end.size(), end.size(), end) != 0)
        return std::nullopt;
    const std::string middle = fileName.substr(start.size(), fileName.size() - start.size() - end.size());
    const auto at = middle.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == middle.size()) return std::nullopt;
    const std::string account = middle.substr(0, at);
    // An account part that safeName would change cannot have come from ClassFileName.
    if (safeName(account) != account) return std::nullopt;
    return account;
}

std::string AccountName() {
    const passwd* user = ::getpwuid(::geteuid());
    if (user == nullptr || user->pw_name == nullptr || user->pw_name[0] == '\0') return "onbekend";
    return user->pw_name;
}

std::string ComputerName() {
    char name[256] = {};
    // One byte is held back and stays zero, as a host name cut short may come without its end
    // mark.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "onbekend";
    return name;
}
