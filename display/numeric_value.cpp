#include "display/numeric_value.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

// More digits than any double midpoint has (768), so the kept digits plus one sticky digit
// round exactly as the whole text would.
constexpr int kKeptDigits = 800;
// Far beyond every double's range, yet small enough that no sum below can overflow.
constexpr long long kExponentLimit = 100000000000000000LL;

bool ignored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double numericValue(const std::string& text) {
    std::size_t i = 0;
    // Skips what is ignored, then tells whether the next character fits.
    const auto at = [&](auto accept) {
        while (i < text.size() && ignored(text[i])) ++i;
        return i < text.size() && accept(text[i]);
    };

    bool negative = false;
    if (at([](char c) { return c == '+' || c == '-'; })) negative = text[i++] == '-';

    std::string digits;
    long long exponent = 0;  // value = digits x 10^exponent
    bool afterPoint = false;
    bool dropped = false;
    while (at([&](char c) { return isDigit(c) || (c == '.' && !afterPoint); })) {
        const char c = text[i++];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (digits.empty() && c == '0') {
            if (afterPoint) --exponent;
        } else if (digits.size() < kKeptDigits) {
            digits += c;
            if (afterPoint) --exponent;
        } else {
            if (!afterPoint) ++exponent;
            dropped = dropped || c != '0';
        }
    }
    if (digits.empty()) return 0;  // no digits, or only zeros
    if (dropped) {
        digits += '1';
        --exponent;
    }

    if (at([](char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; })) {
        ++i;
        bool negativeExponent = false;
        if (at([](char c) { return c == '+' || c == '-'; })) negativeExponent = text[i++] == '-';
        long long written = 0;  // stays 0 without digits: "1e" and "1e+" are 1
        for (; at(isDigit); ++i)
            if (written < kExponentLimit) written = written * 10 + (text[i] - '0');
        exponent += negativeExponent ? -written : written;
    }

    // Integer digits and an exponent only: no decimal point, so the locale cannot matter.
    const long long bounded = std::max(-1000000LL, std::min(exponent, 1000000LL));
    std::string buffer = (negative ? "-" : "") + digits + "e" + std::to_string(bounded);
    const double value = std::strtod(buffer.c_str(), nullptr);
    if (std::isinf(value)) return std::copysign(DBL_MAX, value);
    return value;
}
