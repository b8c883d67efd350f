#include "results/shortest_decimal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string ShortestDecimal(float value) {
    // The fewest significant digits that read back (nine always do).
    char text[64];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    const char* exponentMark = std::strchr(text, 'e');
    if (exponentMark == nullptr) return text;  // inf or nan
    // Whole numbers up to nine digits without an exponent: 10, not 1e+01.
    const int exponent = std::atoi(exponentMark + 1);
    const int precision = exponent >= digits && exponent < 9 ? exponent + 1 : digits;
    std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
    return text;
}
