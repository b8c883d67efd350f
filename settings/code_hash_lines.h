#pragma once
#include <ostream>
#include <string>

// The two lines that give the code as its hash: one for a settings file, one for the web
// page's schroefmaat-config.js. --code-hash and the page's settings maker both write these.
struct CodeHashLines {
    std::string settingsLine;  // leraarscode-sha256 = HASH
    std::string pageLine;      // SCHROEFMAAT_CODE_SHA256: "HASH",
};
CodeHashLines CodeHashLinesOf(const std::string& hash);

// For --code-hash: the settings line and the web page's line that give the code of the
// line read (five letters A-Z) as its stretched hash, with a fresh salt. A line that is no
// code gets a Dutch complaint on err, without repeating it. The line is wiped either way, as
// it is the code in plain sight. Returns the exit status: 0, or 2 for no code.
int PrintCodeHashLines(std::string& line, std::ostream& out, std::ostream& err);
