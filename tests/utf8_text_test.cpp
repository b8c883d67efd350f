/*
 * Decodes UTF-8 text character by character, encodes single characters and counts them. A round
 * trip ties both directions together: the decoder must return the encoded character and stop
 * exactly at the end of its bytes.
 */
#include "display/backend/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<char32_t> decoded(const std::string& text) {
    std::vector<char32_t> characters;
    // NextCharacter moves the position itself; the loop has no step of its own and ends only if
    // every call consumes at least one byte.
    for (std::size_t at = 0; at < text.size();) characters.push_back(NextCharacter(text, at));
    return characters;
}

TEST(Utf8Text, ReadsEachCharacterAndTakesABadByteAlone) {
    constexpr char32_t bad = kReplacementCharacter;
    const struct {
        std::string text;
        std::vector<char32_t> characters;
    } cases[] = {
        {"Zo\xC3\xAB", {'Z', 'o', 0xEB}},
        {"\xC4\xB0\xC5\x9F", {0x130, 0x15F}},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},
        {"\xC3", {bad}},                             // cut off
        {"\xC3Z", {bad, 'Z'}},                       // continuation missing
        {"\x80Z", {bad, 'Z'}},                       // stray continuation
        {"\xC0\xAF", {bad, bad}},                    // overlong
        {"\xED\xA0\x80", {bad, bad, bad}},           // a surrogate
        {"\xF4\x90\x80\x80", {bad, bad, bad, bad}},  // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(decoded(c.text), c.characters) << c.text;
}

TEST(Utf8Text, WritesWhatItReadsAndCountsCharacters) {
    // Most values sit where the encoded length changes: 0x7FF is the last of two bytes, 0x800 the
    // first of three, 0xFFFF the last of three, 0x10000 the first of four.
    for (char32_t ch : {char32_t{'a'}, char32_t{0xEB}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF},
                        char32_t{0x10000}, char32_t{0x10FFFF}}) {
        const std::string text = Utf8Of(ch);
        std::size_t at = 0;
        EXPECT_EQ(NextCharacter(text, at), ch);
        EXPECT_EQ(at, text.size());
    }
    // Ten characters in eleven bytes, as the ë takes two.
    EXPECT_EQ(CharacterCount("Zo\xC3\xAB Bakker"), 10u);
    EXPECT_EQ(CharacterCount(""), 0u);
}

}  // namespace
