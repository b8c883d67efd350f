#include "app/results_place.h"

namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string DefaultResultsPath(const char* xdgDataHome, const char* home) {
    std::string dataHome;
    if (isAbsolute(xdgDataHome)) {
        dataHome = xdgDataHome;
    } else if (isAbsolute(home)) {
        dataHome = std::string(home) + "/.local/share";
    } else {
        return "";
    }
    return dataHome + "/schroefmaat/resultaten.csv";
}
