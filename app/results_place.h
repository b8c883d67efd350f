#pragma once
#include <string>

// Where results go unless the settings say otherwise: $XDG_DATA_HOME/schroefmaat/resultaten.csv,
// with ~/.local/share for an unset, empty or relative XDG_DATA_HOME. Empty when no absolute
// home is known either.
std::string DefaultResultsPath(const char* xdgDataHome, const char* home);
