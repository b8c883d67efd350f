/*
 * Holds the font's glyphs to their rules: a character leads to its pattern and back, one without a
 * design is blank, and the rows keep certain edges free. Most tests walk a list of characters and
 * name the exceptions in a short string, so a new design must be added to the strings it belongs
 * in.
 */
#include "display/font.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "display/backend/utf8_text.h"

namespace {

// NextCharacter moves at past what it reads, so the loop has no step of its own. A two-byte letter
// such as Ğ becomes one entry.
std::vector<char32_t> charactersOf(const std::string& utf8) {
    std::vector<char32_t> characters;
    for (std::size_t at = 0; at < utf8.size();) characters.push_back(NextCharacter(utf8, at));
    return characters;
}

// The letters pupils' names need beyond ASCII: Latin-1's (not × and ÷) and the Turkish ones.
const std::string kNameLetters = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿĞğİıŞş";
// Listed by hand, because isupper below is asked about ASCII alone.
const std::string kNameCapitals = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞĞİŞ";

std::vector<char32_t> everyDesign() {
    std::vector<char32_t> all = charactersOf(kNameLetters);
    for (char32_t ch = 32; ch <= 126; ++ch) all.push_back(ch);
    return all;
}

TEST(Font, EveryGlyphLeadsBackToItsCharacter) {
    // Also proves the glyphs distinct and none but the space blank.
    for (char32_t ch : everyDesign()) {
        EXPECT_TRUE(font::hasGlyph(ch)) << Utf8Of(ch);
        EXPECT_EQ(font::characterOf(font::glyph(ch)), static_cast<int>(ch)) << Utf8Of(ch);
    }
}

TEST(Font, CharactersWithoutDesignAreBlank) {
    // Control codes, × (D7) and ÷ (F7) from among the Latin-1 letters, and characters further on,
    // such as ł (142) and the euro sign (20AC).
    for (char32_t ch : {0x00, 0x0D, 0x1F, 0x7F, 0x80, 0x9F, 0xD7, 0xF7, 0x142, 0x20AC, 0xFFFD, 0x1F600}) {
        EXPECT_FALSE(font::hasGlyph(ch)) << std::hex << static_cast<unsigned>(ch);
        EXPECT_EQ(font::glyph(ch), font::Glyph{}) << std::hex << static_cast<unsigned>(ch);
    }
}

TEST(Font, UnknownPatternHasNoCharacter) {
    EXPECT_EQ(font::characterOf(font::Glyph{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), -1);
}

TEST(Font, CapitalsAndDigitsLeaveTheLastColumnEmptyAndHangOnlyACedilla) {
    std::vector<char32_t> capitals = charactersOf(kNameCapitals);
    for (char32_t ch = 32; ch <= 126; ++ch)
        if (std::isupper(static_cast<int>(ch)) || std::isdigit(static_cast<int>(ch))) capitals.push_back(ch);
    const std::vector<char32_t> cedillas = charactersOf("ÇŞ");
    for (char32_t ch : capitals) {
        const font::Glyph& rows = font::glyph(ch);
        const bool cedilla = std::find(cedillas.begin(), cedillas.end(), ch) != cedillas.end();
        // Compared both ways: a cedilla that does not reach the last row fails, as does another
        // capital that does.
        EXPECT_EQ(rows[7] != 0, cedilla) << Utf8Of(ch);
        for (auto row : rows) EXPECT_EQ(row & 1, 0) << Utf8Of(ch);
    }
}

TEST(Font, OnlyDescendersReachTheLastRow) {
    // The comma, semicolon and underscore belong here too. ğ hangs down by its g, while Ğ does
    // not.
    const std::vector<char32_t> descenders = charactersOf("gjpqy,;_ÇçŞşğýÿþ");
    for (char32_t ch : everyDesign()) {
        const bool reaches = font::glyph(ch)[7] != 0;
        const bool descends = std::find(descenders.begin(), descenders.end(), ch) != descenders.end();
        EXPECT_EQ(reaches, descends) << Utf8Of(ch);
    }
}

TEST(Font, MarksStandApartFromTheLetterBelowThem) {
    // A letter with a mark above keeps row 1 free, so the mark reads as its own.
    for (char32_t ch : charactersOf("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝĞİàáâãäåèéêëìíîïñòóôõöùúûüýÿğ")) {
        const font::Glyph& rows = font::glyph(ch);
        EXPECT_NE(rows[0], 0) << Utf8Of(ch);
        EXPECT_EQ(rows[1], 0) << Utf8Of(ch);
    }
}

}  // namespace
