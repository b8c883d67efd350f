#include "lesson_measuring/reference_file.h"

#include <cerrno>
#include <cstring>

#include "files/small_file.h"
#include "lesson_measuring/reference_text.h"

namespace {

ReferenceReading systemRefusal(int error) { return RefusedReading(std::strerror(error)); }

}  // namespace

std::string ReferenceFileSizeFault(std::uintmax_t bytes) {
    if (bytes <= kReferenceFileMaxBytes) return "";
    return "Bestand te groot: " + std::to_string(bytes) + " bytes, hoogstens " + std::to_string(kReferenceFileMaxBytes);
}

ReferenceReading ReadReferenceFile(const std::string& path) {
    const SmallFile file = ReadSmallFile(path, kReferenceFileMaxBytes);
    switch (file.fault) {
    case FileFault::None: return ReadReferenceText(file.bytes);
    case FileFault::System: return file.error == ENOENT ? FileNotFoundReading() : systemRefusal(file.error);
    case FileFault::Folder: return systemRefusal(EISDIR);
    case FileFault::NotRegular:
        return RefusedReading("Geen gewoon bestand maar een apparaat of FIFO",
                              "Zet de maten in een gewoon tekstbestand met deze naam.");
    case FileFault::TooLarge: return RefusedReading(ReferenceFileSizeFault(file.size));
    }
    return systemRefusal(EIO);
}
