/*
 * Fetches the teacher's file through a source and turns the outcome into a reading: good bytes go
 * on to ReadReferenceText, and a file fault becomes a refusal.
 */
#include "lesson_measuring/reference_file.h"

#include <cerrno>

#include "lesson_measuring/reference_text.h"

ReferenceSource ReferenceFileAt(const std::string& path) {
    // The lambda keeps its own copy of path, so the source may outlive the argument.
    return {path, [path] { return ReadSmallFile(path, kReferenceFileMaxBytes); }};
}

ReferenceReading ReadReferenceSizes(const SmallFile& file) {
    ReferenceRefusal refusal;
    switch (file.fault) {
    case FileFault::None: return ReadReferenceText(file.bytes);
    case FileFault::System:
        // A missing file gets its own kind; other errors keep the system's text.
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

ReferenceReading ReadReferenceFile(const std::string& path) { return ReadReferenceSizes(ReferenceFileAt(path).read()); }
