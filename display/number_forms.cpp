#include "display/number_forms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// A non-negative decimal: 0.d1d2d3... x 10^point; no digits means zero.
struct Decimal {
    std::string digits;
    int point = 0;
};

// A double's exact expansion has at most 767 significant digits, so this loses nothing and
// rounding never depends on how the C library breaks ties.
Decimal exactDecimal(double magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    char buf[800];
    std::snprintf(buf, sizeof buf, "%.767E", magnitude);
    std::string text(buf);
    const std::size_t e = text.find('E');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundTo(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = keep >= 0 && d.digits[keep] >= '5';
    d.digits.resize(keep > 0 ? static_cast<std::size_t>(keep) : 0);
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty()) d.point = 0;
}

std::string wholePart(const Decimal& d) {
    if (d.point <= 0) return "";
    std::string whole = d.digits.substr(0, d.point);
    return whole.append(d.point - whole.size(), '0');
}

std::string fractionPart(const Decimal& d) {
    if (d.point >= 0) return d.point < static_cast<int>(d.digits.size()) ? d.digits.substr(d.point) : "";
    return std::string(-d.point, '0') + d.digits;
}

// d1.d2d3...E+XX; at least two exponent digits.
std::string exponentForm(const Decimal& d) {
    if (d.digits.empty()) return "0";
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    const int exponent = d.point - 1;
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + buf;
}

// Infinities print as the largest finite value, as numericValue gives on overflow.
template <typename T>
double clampInfinity(T value) {
    if (std::isinf(value)) return std::copysign(static_cast<double>(std::numeric_limits<T>::max()), value);
    return value;
}

template <typename T>
T readBack(const std::string& text);
template <>
float readBack<float>(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}
template <>
double readBack<double>(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// The fewest digits that read back as the same value, cut to `precision` when it needs more.
template <typename T>
Decimal shortestDecimal(T magnitude, int precision) {
    const Decimal exact = exactDecimal(magnitude);
    for (int keep = 1; keep < precision; ++keep) {
        Decimal d = exact;
        roundTo(d, keep);
        const std::string text = "." + d.digits + "E" + std::to_string(d.point);
        if (readBack<T>(text) == magnitude) return d;
    }
    Decimal d = exact;
    roundTo(d, precision);
    return d;
}

template <typename T>
std::string freeForm(T value, int precision) {
    if (std::isnan(value)) return " NaN ";
    const T v = static_cast<T>(clampInfinity(value));
    Decimal d = shortestDecimal(std::fabs(v), precision);
    if (d.digits.empty()) return " 0 ";
    std::string out(1, v < 0 ? '-' : ' ');
    const int count = static_cast<int>(d.digits.size());
    // Fixed form whenever it needs no more digit places than the precision.
    const int places = d.point > 0 ? std::max(d.point, count) : count - d.point;
    if (places <= precision) {
        const std::string fraction = fractionPart(d);
        out += wholePart(d) + (fraction.empty() ? "" : "." + fraction);
    } else {
        out += exponentForm(d);
    }
    return out + " ";
}

// The magnitude rounded to `decimals` places: its whole digits ("" below 1) and, with a
// point, its fraction.
struct FixedForm {
    std::string whole;
    std::string fraction;
    bool zero;
};

FixedForm fixedForm(double magnitude, int decimals, bool point) {
    Decimal d = exactDecimal(magnitude);
    roundTo(d, d.point + decimals);
    FixedForm form{wholePart(d), "", d.digits.empty()};
    if (point) {
        form.fraction = "." + fractionPart(d);
        form.fraction.append(decimals + 1 - form.fraction.size(), '0');
    }
    return form;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string freeNumberForm(float value) { return freeForm(value, 7); }

std::string freeNumberForm(double value) { return freeForm(value, 16); }

std::string bareNumberForm(float value) {
    std::string text = freeNumberForm(value);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string maskedNumberForm(const std::string& mask, double value) {
    // The field starts at the first '#', or at a point directly before one.
    std::size_t start = mask.find('#');
    if (start == std::string::npos)
        start = mask.size();
    else if (start > 0 && mask[start - 1] == '.')
        --start;
    int intPlaces = 0;
    int decimals = 0;
    bool hasPoint = false;
    std::size_t end = start;
    for (; end < mask.size(); ++end) {
        if (mask[end] == '.' && !hasPoint)
            hasPoint = true;
        else if (mask[end] != '#')
            break;
        else
            ++(hasPoint ? decimals : intPlaces);
    }
    const std::string prefix = mask.substr(0, start);
    const std::string suffix = mask.substr(end);
    if (std::isnan(value)) return prefix + "%NaN" + suffix;

    const double v = clampInfinity(value);
    const FixedForm form = fixedForm(std::fabs(v), decimals, hasPoint);
    const std::string sign = v < 0 && !form.zero ? "-" : "";
    const int needed = static_cast<int>(sign.size() + form.whole.size());
    if (needed > intPlaces)
        return prefix + "%" + sign + (form.whole.empty() ? "0" : form.whole) + form.fraction + suffix;
    const std::string whole = form.whole.empty() && needed < intPlaces ? "0" : form.whole;
    return prefix + rightAligned(sign + whole, static_cast<std::size_t>(intPlaces)) + form.fraction + suffix;
}
