#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "lesson_measuring/measuring_results.h"

// The teacher's file, opened by this bare name in the working directory.
inline constexpr const char* kReferenceFileName = "meetschr.ves";

// Ten sizes need a few dozen bytes; a larger file is something else, and is not read.
inline constexpr std::uintmax_t kReferenceFileMaxBytes = 64 * 1024;

// The reason a file of this size is refused before it is read, or empty when it may be read.
// The web page refuses a picked or served file with the same words.
std::string ReferenceFileSizeFault(std::uintmax_t bytes);

// Why the file gave no ten numbers: "File not found", "Input past end of file", or the
// system's reason for an open or read that failed.
struct ReferenceFileError {
    std::string reason;
};

// Opens the file, refuses it by its size, reads ten numbers and closes it again. Throws
// ReferenceFileError.
MeasureSeries LoadReferenceSizes(const std::string& path);

// Reads ten numbers from an open file, where it stands. Items are separated by a comma,
// blanks or a line end (carriage return, line feed, or both); an empty item is 0. Each item
// costs at most a short buffer, whatever the file holds. Throws ReferenceFileError.
MeasureSeries ReadReferenceSizes(std::FILE* file);
