/*
 * Checks the two ways of turning a number into text: freeNumberForm, which chooses length and
 * notation itself, and maskedNumberForm, which fits the number into a field of # signs. Each test
 * runs through a table of values with the exact text expected, blanks included. The free form has
 * a blank or a minus sign in front and a blank behind. It allows 7 digits for a float and 16 for a
 * double, so the type of a value matters as much as its size.
 */
#include "display/number_forms.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Plain notation is used while seven places are enough. 9999999 stays plain and 10000000 becomes
// 1E+07; .0000001 needs seven decimals and stays plain, while 1.5e-7 needs eight and becomes
// 1.5E-07. Infinity is written as the largest finite float with its sign.
TEST(FreeNumberForm, SinglePrecision) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {0.5f, " .5 "},
        {-0.5f, "-.5 "},
        {-2.5f, "-2.5 "},
        {24.85f, " 24.85 "},
        {8.571428f, " 8.571428 "},
        {1.0f / 3.0f, " .3333333 "},
        {-2.0f / 3.0f, "-.6666667 "},
        {0.1f, " .1 "},
        {100.0f, " 100 "},
        {9999999.0f, " 9999999 "},
        {10000000.0f, " 1E+07 "},
        {12345678.0f, " 1.234568E+07 "},
        {1e20f, " 1E+20 "},
        {-1.5e20f, "-1.5E+20 "},
        {1e-7f, " .0000001 "},
        {1.5e-7f, " 1.5E-07 "},
        {1e-8f, " 1E-08 "},
        {0.001234567f, " 1.234567E-03 "},
        {0.00123f, " .00123 "},
        {0.07f, " .07 "},
        {9.829f, " 9.829 "},
        {.8715f, " .8715 "},
        {16777217.0f, " 1.677722E+07 "},
        {FLT_MAX, " 3.402823E+38 "},
        {std::numeric_limits<float>::infinity(), " 3.402823E+38 "},
        {-std::numeric_limits<float>::infinity(), "-3.402823E+38 "},
        {std::numeric_limits<float>::quiet_NaN(), " NaN "},
    };
    for (const auto& c : cases) EXPECT_EQ(freeNumberForm(c.value), c.expected) << c.value;
}

// The same limits with sixteen places: 1e15 has 16 digits and stays plain, 1e16 gets an exponent.
// A float widened to double keeps its rounding error, so 24.85f gives 24.85000038146973.
TEST(FreeNumberForm, DoublePrecision) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.0, " 0 "},
        {0.1, " .1 "},
        {-0.5, "-.5 "},
        {24.85, " 24.85 "},
        {static_cast<double>(24.85f), " 24.85000038146973 "},
        {1234567.891234567, " 1234567.891234567 "},
        {-1234567.891234567, "-1234567.891234567 "},
        {2.0 / 3.0, " .6666666666666666 "},
        {1e15, " 1000000000000000 "},
        {1e16, " 1E+16 "},
        {1e20, " 1E+20 "},
        {-1e20, "-1E+20 "},
        {1e300, " 1E+300 "},
        {1e-300, " 1E-300 "},
        {4.9e-324, " 5E-324 "},
        {1e-16, " .0000000000000001 "},
        {1e-17, " 1E-17 "},
        // Shortest text that reads back, not the binary value rounded to 16 digits.
        {.07, " .07 "},
        {8.03, " 8.03 "},
        {9.05, " 9.05 "},
        {9.829, " 9.829 "},
        {.8715, " .8715 "},
        {-9.871, "-9.871 "},
        {24.83, " 24.83 "},
        {0.1 + 0.2, " .3 "},  // needs 17 digits, so it is cut to 16
        {1.0 / 3.0, " .3333333333333333 "},
        {1e-5, " .00001 "},
        {123456789012345678.0, " 1.234567890123457E+17 "},
        {1.7976931348623157e308, " 1.797693134862316E+308 "},
    };
    for (const auto& c : cases) EXPECT_EQ(freeNumberForm(c.value), c.expected) << c.value;
}

// A minus sign takes one of the # places before the point. With a single place, -0.02 in " #.##"
// therefore loses its leading zero and gives " -.02". Exact halves round away from zero, 0.125 to
// 0.13 and -2.25 to -2.3. A value that rounds to zero drops its minus sign, as -0.001 does.
TEST(MaskedNumberForm, RoundsAndAlignsInTheField) {
    const struct {
        // Characters outside the # field, such as the blank at the start of " #.##", are copied
        // unchanged.
        const char* mask;
        double value;
        const char* expected;
    } cases[] = {
        {"##.##", 0.5, " 0.50"},
        {"##.##", 24.85f, "24.85"},
        {"##.##", 0.125, " 0.13"},
        {"##.##", -0.125, "-0.13"},
        {"##.##", 2.675, " 2.67"},  // the double just below 2.675
        {"##.##", 0.0, " 0.00"},
        {"##.##", -0.001, " 0.00"},
        {"##.##", -3.5, "-3.50"},
        {"##.##", 99.994, "99.99"},
        {"##.##", 9.999, "10.00"},
        {" #.##", 0.02, " 0.02"},
        {" #.##", -0.02, " -.02"},
        {" #.##", 8.571428f, " 8.57"},
        {"###.##", 12.3, " 12.30"},
        {"###.##", -12.355, "-12.36"},
        {"###.##", 0.004999, "  0.00"},
        {"###.##", -0.5, " -0.50"},
        {"##.#", 2.25, " 2.3"},
        {"##.#", -2.25, "-2.3"},
        {"##.#", 0.04, " 0.0"},
        {"##.#", 0.05, " 0.1"},
        {"##", 7.5, " 8"},
        {".##", 0.456, ".46"},
        {"Maat: ##.## mm", 4.5, "Maat:  4.50 mm"},
    };
    for (const auto& c : cases) EXPECT_EQ(maskedNumberForm(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}

// The fit is decided after rounding: 999.995 becomes 1000.00, which needs four places where the
// mask has three. The text then grows instead of losing digits, and the mask's number of decimals
// still holds, so -12.34 in "##.#" gives "%-12.3".
TEST(MaskedNumberForm, TooWideGivesPercentAndTheNumberInTheMasksForm) {
    const struct {
        const char* mask;
        double value;
        // The % stands directly before the number, after any text that leads the mask: " #.##"
        // gives " %-1.50".
        const char* expected;
    } cases[] = {
        {"###.##", 123456.0, "%123456.00"},
        {"###.##", 1234.5, "%1234.50"},
        {"###.##", -123.45, "%-123.45"},
        {"###.##", 12345.0, "%12345.00"},
        {"###.##", 999.995, "%1000.00"},
        {"##.##", 99.995, "%100.00"},
        {" #.##", -1.5, " %-1.50"},
        {"##.#", -12.34, "%-12.3"},
        {".##", -0.5, "%-0.50"},
        {"###.## mm.", 1000.0, "%1000.00 mm."},
        {"##.##", std::numeric_limits<double>::quiet_NaN(), "%NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(maskedNumberForm(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}

}  // namespace
