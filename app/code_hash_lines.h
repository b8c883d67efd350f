#pragma once
#include <ostream>
#include <string>

// For --code-hash: the settings line and the web page's line that give the code of the
// line read (five letters A-Z) as its hash. A line that is no code gets a Dutch complaint
// on err, without repeating it. Returns the exit status: 0, or 2 for no code.
int PrintCodeHashLines(const std::string& line, std::ostream& out, std::ostream& err);
