/*
 * Decides where results are kept: the setting's origin is looked at before its value, and a place
 * named in the settings never has its folders made.
 */
#include "app/results_place.h"

#include "app/xdg_folders.h"

ResultsPlace DefaultResultsPlace(const Environment& environment) {
    const std::string dataHome = DataHome(environment);
    if (dataHome.empty()) return {};
    return {dataHome + "/schroefmaat/resultaten.csv", true};
}

ResultsPlace ResultsPlaceOf(const Setting& resultsFile, const ResultsPlace& unlessNamed) {
    if (resultsFile.origin.kind == SettingOrigin::Kind::Default) return unlessNamed;
    if (resultsFile.value == kResultsOff) return {};
    return {resultsFile.value, false};
}
