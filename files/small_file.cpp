#include "files/small_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/secret_wipe.h"

namespace {

SmallFile refused(FileFault fault, int error = 0, std::uintmax_t size = 0) {
    SmallFile file;
    file.fault = fault;
    file.error = error;
    file.size = size;
    return file;
}

}  // namespace

SmallFile ReadSmallFile(const std::string& path, std::uintmax_t maxBytes) {
    const OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (!opened.opened()) return refused(opened.fault, opened.error);
    if (opened.size > maxBytes) return refused(FileFault::TooLarge, 0, opened.size);

    // One byte more than allowed shows a file that grew since it was opened. What a refused
    // read holds is wiped: the settings file may give the teacher's code plainly.
    // Room for the size found at the open, grown while the file grows: a large bound (a
    // school year of results) must not cost its whole room for a small file.
    SmallFile file;
    file.owner = opened.owner;
    file.links = opened.links;
    const std::size_t most = static_cast<std::size_t>(maxBytes) + 1;
    file.bytes.resize(std::min(most, static_cast<std::size_t>(opened.size) + 1));
    std::size_t filled = 0;
    while (filled < file.bytes.size()) {
        const ssize_t got = ::read(opened.file.get(), file.bytes.data() + filled, file.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            WipeSecret(file.bytes);
            return refused(FileFault::System, error);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled == file.bytes.size() && filled < most) {
            // Grown as a copy would leave the old room unwiped: wiped first.
            std::string larger(std::min(most, 2 * filled), '\0');
            larger.replace(0, filled, file.bytes);
            WipeSecret(file.bytes);
            file.bytes.swap(larger);
        }
    }
    if (filled > maxBytes) {
        WipeSecret(file.bytes);
        return refused(FileFault::TooLarge, 0, filled);
    }
    file.bytes.resize(filled);
    return file;
}
