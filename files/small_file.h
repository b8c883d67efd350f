#pragma once
#include <cstdint>
#include <string>

#include "files/open_file.h"

// A small file the program reads whole: the settings file, the reference file.
struct SmallFile {
    std::string bytes;
    FileFault fault = FileFault::None;
    int error = 0;            // FileFault::System: the errno
    std::uintmax_t size = 0;  // FileFault::TooLarge: the size found
    uid_t owner = 0;          // as the open descriptor found the file
    nlink_t links = 0;

    bool read() const { return fault == FileFault::None; }
};

// Reads a regular file of at most maxBytes (OpenRegularFile): a larger one is refused by its
// size, unread, and so is one that grows past the bound while it is read. Never blocks.
SmallFile ReadSmallFile(const std::string& path, std::uintmax_t maxBytes);
