/*
 * Opens first and judges after: one fstat on the descriptor gives both the verdict on the type and
 * the facts handed back.
 */
#include "files/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

OpenedFile OpenRegularFile(const std::string& path, int flags, mode_t mode) {
    OpenedFile opened;
    // O_NOCTTY keeps a terminal at the path from becoming the controlling one; O_CLOEXEC keeps the
    // descriptor out of programs started by exec.
    opened.file = FileDescriptor(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
    struct stat status {};
    // fstat is not tried after a failed open, so errno still belongs to the call that failed.
    if (opened.file.get() < 0 || ::fstat(opened.file.get(), &status) != 0) {
        opened.fault = FileFault::System;
        opened.error = errno;
    } else if (S_ISDIR(status.st_mode)) {
        opened.fault = FileFault::Folder;
    } else if (!S_ISREG(status.st_mode)) {
        opened.fault = FileFault::NotRegular;
    }
    if (!opened.opened()) {
        opened.file = FileDescriptor();
        return opened;
    }
    opened.size = static_cast<std::uintmax_t>(status.st_size);
    opened.owner = status.st_uid;
    opened.links = status.st_nlink;
    opened.mode = status.st_mode;
    return opened;
}
