#pragma once
#include <cstdint>
#include <string>

#include "lesson_measuring/reference_reading.h"

// The teacher's file, opened by this bare name in the working directory.
inline constexpr const char* kReferenceFileName = "meetschr.ves";

// Ten sizes need a few dozen bytes; a larger file is something else, and is not read.
inline constexpr std::uintmax_t kReferenceFileMaxBytes = 64 * 1024;

// Reads the reference file at this path as lesson 3 does: the ten sizes (ReadReferenceText)
// or why not. Only a regular file of at most kReferenceFileMaxBytes is read (ReadSmallFile);
// a FIFO, a device or a folder is refused at once. Never throws, never blocks.
ReferenceReading ReadReferenceFile(const std::string& path);
