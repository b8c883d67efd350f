/*
 * Checks numericValue, which reads a number from the start of a text and stops at the first
 * character that does not fit. Tables cover the accepted forms, overflow, odd bytes and very long
 * texts; two random tests then compare it with strtod and feed it arbitrary bytes. Results are
 * compared without a tolerance, so a conversion that is off by one bit fails.
 */
#include "display/numeric_value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

struct Case {
    std::string text;
    double expected;
};

// Blanks, tabs and line ends are skipped even between digits, so "1 2.5" is 12.5 and "1E 0 3" is
// 1000. D works like E, and an exponent without digits is ignored. A second point ends the number,
// while a second sign leaves no number at all.
TEST(NumericValue, ReadsSignDigitsPointAndExponent) {
    const Case cases[] = {
        {" 12.5", 12.5},
        {"1,5", 1},
        {".5", 0.5},
        {"", 0},
        {".", 0},
        {"-3e2", -300},
        {"2.45.6", 2.45},
        {"  \n24.8\n525", 24.8525},
        {"abc", 0},
        {"e5", 0},
        {"1e", 1},
        {"1e+", 1},
        {"1 2.5", 12.5},
        {"\t-\t.25", -0.25},
        {"+7", 7},
        {"+-7", 0},
        {"--7", 0},
        {"-", 0},
        {"-.", 0},
        {".e5", 0},
        {"1.e2", 100},
        {"2.5D-1", 0.25},
        {"2.5d1", 25},
        {"1E 0 3", 1000},
        {"1e-x", 1},
        {"1e2.5", 100},
        {"007.50", 7.5},
        {"0.000", 0},
        {"12\r\n", 12},
        {"0.1", 0.1},
        {"24.85", 24.85},
        {"1e308", 1e308},
        {"4.9e-324", 4.9e-324},
        {"1e-400", 0},
    };
    // EXPECT_EQ treats 0 and -0 as equal, so a text such as "-" may give either.
    for (const Case& c : cases) EXPECT_EQ(numericValue(c.text), c.expected) << '"' << c.text << '"';
}

// Overflow can come from the exponent or from the digits alone. The longest exponent here does not
// fit in a 64-bit integer, so reading it must not wrap round.
TEST(NumericValue, OverflowGivesTheLargestFiniteValueWithItsSign) {
    const Case cases[] = {
        {"1e309", DBL_MAX},
        {"-1e400", -DBL_MAX},
        {"1e99999999999999999999999999999999", DBL_MAX},
        {"1" + std::string(5000, '0'), DBL_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(numericValue(c.text), c.expected) << c.text.substr(0, 40);
}

TEST(NumericValue, StopsAtAnyByteThatDoesNotFit) {
    // The length is passed because a string made from the bare literal would end at the zero byte.
    // The literal is split because "\05" would be read as one octal character.
    EXPECT_EQ(numericValue(std::string("12\0"
                                       "5",
                                       4)),
              12);
    EXPECT_EQ(numericValue(std::string("\0"
                                       "5",
                                       2)),
              0);
    EXPECT_EQ(numericValue("3\xff"
                           "4"),
              3);
    EXPECT_EQ(numericValue("\xe9"
                           "5"),
              0);
}

TEST(NumericValue, LongTextsConvertExactly) {
    // 1 + 2^-53 lies halfway between 1 and the next double: its ties go to 1, and any later
    // nonzero digit, however far out, must round up.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    const std::string zeros(3000, '0');
    // Digits and exponent must be combined before the range is judged: 3000 zeros and 15 after the
    // point are 15e-3002, and e3002 brings that back to 15. The 1001 nines with e-1000 are just
    // below 10 and round up to it.
    const Case cases[] = {
        {half, 1.0},          {half + zeros + "1", std::nextafter(1.0, 2.0)}, {"0." + zeros + "15e3002", 15},
        {zeros + "2.5", 2.5}, {std::string(1001, '9') + "e-1000", 10},        {"-1" + zeros + "e-3000", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(numericValue(c.text), c.expected) << c.text.substr(0, 40);
}

TEST(NumericValue, AgreesWithStrtodOnPlainNumbers) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 60);
    std::uniform_int_distribution<int> exponent(-340, 320);
    for (int n = 0; n < 500; ++n) {
        std::string text;
        for (int k = length(random); k > 0; --k) text += static_cast<char>('0' + digit(random));
        // A text of one digit gets the point in front, since 1 / 2 is 0.
        text.insert(text.size() / 2, ".");
        text += "e" + std::to_string(exponent(random));
        const double expected = std::strtod(text.c_str(), nullptr);
        // Here numericValue gives DBL_MAX instead of infinity, so the two cannot agree.
        if (std::isinf(expected)) continue;
        EXPECT_EQ(numericValue(text), expected) << text;
    }
}

TEST(NumericValue, NeverFailsOnArbitraryBytes) {
    const char bytes[] = "0123456789.+-eEdD \t\n,x\0\xff";
    // The length keeps the zero byte in the middle of the alphabet, and the - 1 drops the one that
    // closes the literal.
    const std::string alphabet(bytes, sizeof bytes - 1);
    std::mt19937 random(54321);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 30);
    for (int n = 0; n < 2000; ++n) {
        std::string text;
        for (int k = length(random); k > 0; --k) text += alphabet[pick(random)];
        // isfinite rejects NaN as well as both infinities.
        EXPECT_TRUE(std::isfinite(numericValue(text))) << text;
    }
}

}  // namespace
