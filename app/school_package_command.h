#pragma once
#include <ostream>
#include <string>
#include <vector>

// schroefmaat --schoolpakket PAKKET.zip MEETSCHR.VES SCHROEFMAAT-CONFIG.JS: every package for
// a learning platform (each kind, by its file name) with the page of the built package and
// the school's two files, written into the current folder, and said on out. Returns 0 when
// all were written, 1 when one could not be, 2 when a file is unreadable or refused.
int MakeSchoolPackages(const std::vector<std::string>& files, std::ostream& out, std::ostream& errors);
