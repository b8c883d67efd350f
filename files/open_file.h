#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "files/file_descriptor.h"

// Why a file was not opened or not read.
enum class FileFault {
    None,
    System,      // the system refused: error holds its errno (ENOENT: not there)
    Folder,      // a folder stands at the path
    NotRegular,  // a FIFO, a device or a socket
    TooLarge,    // over the reader's bound: size holds the size found
};

struct OpenedFile {
    FileDescriptor file;
    FileFault fault = FileFault::None;
    int error = 0;
    std::uintmax_t size = 0;  // of the regular file, at the open
    uid_t owner = 0;          // of the regular file, and its names in the file system
    nlink_t links = 0;
    mode_t mode = 0;

    bool opened() const { return fault == FileFault::None; }
};

// Opens path with these open flags (O_RDONLY, O_WRONLY | O_APPEND, ...), never waiting: a
// FIFO without a writer would hold open up for ever. The type is then taken from the open
// descriptor, so what stands at the path cannot change between the check and the use; only
// a regular file is kept open.
OpenedFile OpenRegularFile(const std::string& path, int flags, mode_t mode = 0);
