/*
 * Writes by length, so a zero byte inside the line does not cut it short.
 */
#include "files/standard_error.h"

#include <cstdio>

void SayOnStandardError(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}
