// The shared constants' string literals: the page must read every character the program's
// tables hold, whatever its length in UTF-8, and no garbled text may reach a script.
#include "web/js_string_literal.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(JsStringLiteral, EveryCharacterAsThePageReadsIt) {
    const struct {
        const char* text;
        const char* literal;
    } cases[] = {
        {"Maak Uw keuze !", "\"Maak Uw keuze !\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\r\n\x7f", "\"\\u000d\\u000a\\u007f\""},
        {"be\xC3\xABindigd", "\"be\\u00ebindigd\""},  // two bytes
        {"\xEF\xBB\xBF"
         "Datum",
         "\"\\ufeffDatum\""},                          // three: the byte-order mark
        {"\xE2\x82\xAC", "\"\\u20ac\""},               // three
        {"\xF0\x9F\x98\x80!", "\"\\ud83d\\ude00!\""},  // four: a surrogate pair
        {"\xF4\x8F\xBF\xBF", "\"\\udbff\\udfff\""},    // the last character
        {"\xF0\x90\x80\x80", "\"\\ud800\\udc00\""},    // the first beyond U+FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(JsStringLiteral(c.text), c.literal) << c.text;
}

TEST(JsStringLiteral, RefusesWhatIsNoUtf8) {
    const char* const texts[] = {
        "\x80",              // a continuation byte alone
        "a\xC3",             // cut short at the end
        "\xF0\x9F\x98",      // four bytes cut short
        "\xE2\x28\xA1",      // no continuation where one belongs
        "\xC0\xAF",          // an overlong form of '/'
        "\xE0\x80\xAF",      // the same in three bytes
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xFF",
    };
    for (const char* text : texts) EXPECT_THROW(JsStringLiteral(text), std::invalid_argument) << text;
}
