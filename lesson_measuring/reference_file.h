#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "files/small_file.h"
#include "lesson_measuring/reference_reading.h"

// The teacher's file, opened by this bare name in the working directory.
inline constexpr const char* kReferenceFileName = "meetschr.ves";

// Ten sizes need a few dozen bytes; a larger file is something else, and is not read.
inline constexpr std::uintmax_t kReferenceFileMaxBytes = 64 * 1024;

// Where lesson 3 takes its reference file from: read gives the file whole or why not (as
// ReadSmallFile, bounded by kReferenceFileMaxBytes); path names it in the report of a
// refusal, relative to the working directory.
struct ReferenceSource {
    std::string path;
    std::function<SmallFile()> read;
};

// The file at path on disk: only a regular file is read (ReadSmallFile); a FIFO, a device or
// a folder is refused at once. Never blocks.
ReferenceSource ReferenceFileAt(const std::string& path);

// The ten sizes of the file as read (ReadReferenceText), or why not. Never throws.
ReferenceReading ReadReferenceSizes(const SmallFile& file);

// The file at path as lesson 3 reads it: ReadReferenceSizes of ReferenceFileAt(path).
ReferenceReading ReadReferenceFile(const std::string& path);
