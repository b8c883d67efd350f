#pragma once
#include <string>

#include "app/environment.h"
#include "app/settings.h"

// The value of the settings key that turns results off.
inline constexpr const char* kResultsOff = "uit";

// A results file: an empty path keeps results nowhere; makeFolders makes its missing
// folders, otherwise the folder must exist already.
struct ResultsPlace {
    std::string path;
    bool makeFolders = false;
};

// Where results go unless the settings say otherwise: schroefmaat/resultaten.csv below the
// data home (see xdg_folders.h), its folders made when missing; nowhere when no data home
// is known.
ResultsPlace DefaultResultsPlace(const Environment& environment);

// The results file in force: the place the settings name (it must exist), nowhere for
// kResultsOff, and unlessNamed when the settings name none.
ResultsPlace ResultsPlaceOf(const Setting& resultsFile, const ResultsPlace& unlessNamed);
