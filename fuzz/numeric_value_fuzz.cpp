#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/numeric_value.h"
#include "fuzz/fuzz_check.h"

namespace {

// The same number read by the C library, which rounds any length of digits correctly:
// ignored characters dropped, D taken as E, the text cut where numericValue stops looking.
double libraryValue(const std::string& text) {
    std::string plain;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (c == 'd' || c == 'D') c = 'e';
        const bool numberChar = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!numberChar) break;
        plain += c;
    }
    const double value = std::strtod(plain.c_str(), nullptr);
    return std::isinf(value) ? std::copysign(DBL_MAX, value) : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = numericValue(text);
    fuzzCheck(std::isfinite(value), "the value is finite");
    fuzzCheck(value == libraryValue(text), "the value is the correctly rounded one");
    return 0;
}
