#pragma once
#include <string>

#include "app/settings.h"

// Where results go unless the settings say otherwise: $XDG_DATA_HOME/schroefmaat/resultaten.csv,
// with ~/.local/share for an unset, empty or relative XDG_DATA_HOME. Empty when no absolute
// home is known either.
std::string DefaultResultsPath(const char* xdgDataHome, const char* home);

// The value of the settings key that turns results off.
inline constexpr const char* kResultsOff = "uit";

// The results file in force: an empty path keeps results nowhere; the default place has its
// folders made when missing, a place the settings name must exist already.
struct ResultsPlace {
    std::string path;
    bool makeFolders = false;
};

ResultsPlace ResultsPlaceOf(const Setting& resultsFile, const Environment& environment);
