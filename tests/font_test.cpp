/*
 * Checks the glyph table by looking characters up and by turning patterns back into characters. A
 * glyph is eight rows of bits, and the tests walk the printable range 32 to 126 plus some codes
 * outside it.
 */
#include "display/font.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

TEST(Font, EveryPrintableGlyphLeadsBackToItsCharacter) {
    // Also proves the glyphs distinct and none but the space blank.
    for (int ch = 32; ch <= 126; ++ch) {
        EXPECT_EQ(font::characterOf(font::glyph(static_cast<unsigned char>(ch))), ch) << "character " << ch;
    }
}

TEST(Font, CharactersWithoutDesignAreBlank) {
    // 31 and 127 lie directly outside the printable range; 128 and 255 cover the upper half of a
    // byte.
    for (int ch : {0, 13, 31, 127, 128, 255}) {
        EXPECT_EQ(font::glyph(static_cast<unsigned char>(ch)), font::Glyph{}) << "character " << ch;
    }
}

TEST(Font, UnknownPatternHasNoCharacter) {
    EXPECT_EQ(font::characterOf(font::Glyph{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), -1);
}

TEST(Font, CapitalsAndDigitsLeaveTheLastColumnAndRowEmpty) {
    for (int ch = 32; ch <= 126; ++ch) {
        if (!std::isupper(ch) && !std::isdigit(ch)) continue;
        const font::Glyph& rows = font::glyph(static_cast<unsigned char>(ch));
        EXPECT_EQ(rows[7], 0) << static_cast<char>(ch);
        // The lowest bit of a row is its rightmost pixel, so this keeps a gap between neighbouring
        // letters.
        for (auto row : rows) EXPECT_EQ(row & 1, 0) << static_cast<char>(ch);
    }
}

TEST(Font, OnlyDescendersReachTheLastRow) {
    const std::string descenders = "gjpqy,;_";
    for (int ch = 32; ch <= 126; ++ch) {
        const bool reaches = font::glyph(static_cast<unsigned char>(ch))[7] != 0;
        // Works in both directions: a listed character must reach the last row and any other must
        // stay out of it.
        EXPECT_EQ(reaches, descenders.find(static_cast<char>(ch)) != std::string::npos) << static_cast<char>(ch);
    }
}

}  // namespace
