#pragma once
#include <string>

#include "results/results_place.h"

// For --check, in Dutch: whether accounts other than this one can write their lines at the
// place (a class folder, or one file that pupils share), and what to do when they cannot or
// when a class folder lets every account read the others' files.
// One or more lines, each starting with two blanks and ending in a line feed.
std::string OtherAccountsAtPlace(const ResultsPlace& place);
