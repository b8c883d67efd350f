#pragma once
#include <string>

// The two lines that give the code as its hash: one for a settings file, one for the web
// page's schroefmaat-config.js. --code-hash and the page's settings maker both write these.
struct CodeHashLines {
    std::string settingsLine;  // leraarscode-sha256 = HASH
    std::string pageLine;      // SCHROEFMAAT_CODE_SHA256: "HASH",
};
CodeHashLines CodeHashLinesOf(const std::string& hash);
