#include "lesson_measuring/reference_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lesson_measuring/file_descriptor.h"
#include "lesson_measuring/reference_text.h"

namespace {

ReferenceReading systemRefusal(int error) { return RefusedReading(std::strerror(error)); }

}  // namespace

std::string ReferenceFileSizeFault(std::uintmax_t bytes) {
    if (bytes <= kReferenceFileMaxBytes) return "";
    return "Bestand te groot: " + std::to_string(bytes) + " bytes, hoogstens " + std::to_string(kReferenceFileMaxBytes);
}

ReferenceReading ReadReferenceFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return errno == ENOENT ? FileNotFoundReading() : systemRefusal(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return systemRefusal(errno);
    if (S_ISDIR(status.st_mode)) return systemRefusal(EISDIR);
    if (!S_ISREG(status.st_mode)) {
        return RefusedReading("Geen gewoon bestand maar een apparaat of FIFO",
                              "Zet de maten in een gewoon tekstbestand met deze naam.");
    }
    const std::string sizeFault = ReferenceFileSizeFault(static_cast<std::uintmax_t>(status.st_size));
    if (!sizeFault.empty()) return RefusedReading(sizeFault);

    // One byte more than allowed shows a file that grew since fstat.
    std::string bytes(kReferenceFileMaxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return systemRefusal(errno);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > kReferenceFileMaxBytes) return RefusedReading(ReferenceFileSizeFault(filled));
    bytes.resize(filled);
    return ReadReferenceText(bytes);
}
