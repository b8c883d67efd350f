#pragma once
#include <string>

// One file of a zip archive: its name (folders with /) and its bytes.
struct ZipEntry {
    std::string name;
    std::string data;
};
