#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "settings/settings.h"

// schroefmaat --overzicht [FILE|FOLDER ...]: reads every results file named (a folder: each
// .csv file in it; nothing named: the results place the settings give), writes the class
// overview klasoverzicht.html, every line together in klasoverzicht.csv and both as a
// workbook klasoverzicht.xlsx into the current folder, and says on out where they are. The
// title names the class folder read. What could not be counted goes to errors too.
// Returns 0 when all three were written, 1 when they could not be or when a file or folder
// could not be read (the overview then leaves out what it holds), 2 for invalid settings or
// no place to read.
int MakeClassOverview(const std::vector<std::string>& places, const Environment& environment,
                      const std::string& systemFolder, std::ostream& out, std::ostream& errors);
