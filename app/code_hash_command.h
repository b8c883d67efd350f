#pragma once
#include <ostream>
#include <string>

// For --code-hash: the settings line and the web page's line that give the code of the
// line read (five letters A-Z) as its stretched hash, with a fresh salt (CodeHashLinesOf). A
// line that is no code gets a Dutch complaint on err, without repeating it. The line is wiped
// either way, as it is the code in plain sight. Returns the exit status: 0, or 2 for no code.
int PrintCodeHashLines(std::string& line, std::ostream& out, std::ostream& err);
