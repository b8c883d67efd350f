#pragma once
#include <optional>
#include <string>

#include "settings/environment.h"
#include "settings/settings.h"

// The value of the settings key that turns results off.
inline constexpr const char* kResultsOff = "uit";

// A results place: an empty path keeps results nowhere; makeFolders makes its missing
// folders, otherwise the folder must exist already. A place that is a folder (or is written
// with a / at its end) is a class folder: each account on each computer writes a file of its
// own there, so no pupil's line depends on another's permissions.
struct ResultsPlace {
    std::string path;
    bool makeFolders = false;
    bool classFolder = false;
};

// Where results go unless the settings say otherwise: schroefmaat/resultaten.csv below the
// data home (see xdg_folders.h), its folders made when missing; nowhere when no data home
// is known.
ResultsPlace DefaultResultsPlace(const Environment& environment);

// The results place in force: the place the settings name (it must exist), nowhere for
// kResultsOff, and unlessNamed when the settings name none.
ResultsPlace ResultsPlaceOf(const Setting& resultsFile, const ResultsPlace& unlessNamed);

// The place a path names: a class folder when it ends in / or is a folder, else one file;
// its folders must exist.
ResultsPlace ResultsPlaceNamed(const std::string& path);

// The file of one account on one computer in a class folder: resultaten-ACCOUNT@COMPUTER.csv,
// with every character but letters, digits, '.', '_' and '-' as '_', so two writers never
// share a name and a name is never a path.
std::string ClassFileName(const std::string& account, const std::string& computer);

// An account as ClassFileName writes it in a file name.
std::string AccountAsInFileName(const std::string& account);

// The account part of a file name that ClassFileName made (also of its NAME-2.csv), as
// written there; nothing for any other name.
std::optional<std::string> AccountInClassFileName(const std::string& fileName);

// The login of the user the program runs as, or "onbekend".
std::string AccountName();

// The host name, or "onbekend" when the system gives none.
std::string ComputerName();
