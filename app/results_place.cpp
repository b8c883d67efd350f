#include "app/results_place.h"

namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

ResultsPlace ResultsPlaceOf(const Setting& resultsFile, const Environment& environment) {
    if (resultsFile.origin == kDefaultOrigin)
        return {DefaultResultsPath(environment("XDG_DATA_HOME"), environment("HOME")), true};
    if (resultsFile.value == kResultsOff) return {};
    return {resultsFile.value, false};
}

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
