/*
 * Builds the new contents in a temporary file and renames it over the target only after writing
 * and closing have both succeeded. The first failure is the one reported; it skips the rename and
 * removes the temporary, so the old file stays. WriteWholeFile only supplies the writing step.
 */
#include "files/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

std::optional<std::string> WriteWholeFileBy(const std::string& path, const WholeFileWrite& write) {
    // In the same folder, because rename cannot move a file to another file system.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return std::string(std::strerror(errno));
    // Readable as any file the user makes: the teacher may open it from another account.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::optional<std::string> failure = write(fd, temporary);
    // Closed even after a failed write; close can itself report a write error that came late.
    if (::close(fd) != 0 && !failure) failure = std::string(std::strerror(errno));
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) failure = std::string(std::strerror(errno));
    if (failure) ::unlink(temporary.c_str());
    return failure;
}

std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& text) {
    return WriteWholeFileBy(path, [&text](int fd, const std::string&) -> std::optional<std::string> {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
            if (written < 0 && errno == EINTR) continue;
            // A write of 0 bytes sets no errno; it counts as a full disk, or the loop might never
            // end.
            if (written <= 0) return std::string(std::strerror(written < 0 ? errno : ENOSPC));
            done += static_cast<std::size_t>(written);
        }
        return std::nullopt;
    });
}
