#include "lesson_measuring/reference_file.h"

#include <cerrno>

#include "files/small_file.h"
#include "lesson_measuring/reference_text.h"

ReferenceReading ReadReferenceFile(const std::string& path) {
    const SmallFile file = ReadSmallFile(path, kReferenceFileMaxBytes);
    ReferenceRefusal refusal;
    switch (file.fault) {
    case FileFault::None: return ReadReferenceText(file.bytes);
    case FileFault::System:
        refusal.kind = file.error == ENOENT ? ReferenceRefusalKind::FileNotFound : ReferenceRefusalKind::System;
        refusal.error = file.error;
        break;
    case FileFault::Folder:
        refusal.kind = ReferenceRefusalKind::System;
        refusal.error = EISDIR;
        break;
    case FileFault::NotRegular: refusal.kind = ReferenceRefusalKind::NotRegular; break;
    case FileFault::TooLarge:
        refusal.kind = ReferenceRefusalKind::TooLarge;
        refusal.bytes = file.size;
        break;
    }
    return RefusedReading(refusal);
}
