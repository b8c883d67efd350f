/*
 * Checks how teacher code hashes are made, recognised and matched, in both the stretched and the
 * salted form. A fixed salt and a digest worked out elsewhere pin the stretched output; the other
 * tests use fresh hashes and altered copies of that known line. TakeTeacherCodeHash is handed
 * modifiable copies, and what it leaves in them is what gets examined afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/teacher_code.h"

namespace {
// Sixteen bytes, 0 to 15, appended one at a time: a plain literal starting with a zero byte would
// give an empty string.
const std::string kSalt = [] {
    std::string salt;
    for (char byte = 0; byte < 16; ++byte) salt += byte;
    return salt;
}();
// PBKDF2-HMAC-SHA256 of MOTOR with the salt 00 01 ... 0f in 1000 rounds, worked out apart
// from the program: the page and any other tool must get the same.
const std::string kMotorIn1000 =
    "pbkdf2-sha256:1000:000102030405060708090a0b0c0d0e0f:"
    "598e82989f2b71706458d0b10c97c2e70a4e0350ced20a8b709b8ae4638ab582";
}  // namespace

TEST(TeacherCode, StretchedHashIsStandardPbkdf2AndMatchesOnlyItsCode) {
    EXPECT_EQ(StretchedCodeHash("MOTOR", kSalt, 1000), kMotorIn1000);
    EXPECT_TRUE(MatchesTeacherCode(kMotorIn1000, "MOTOR"));
    // One letter off, another word, and the same word in small letters: the stretched form is
    // case-sensitive.
    for (const char* other : {"MOTOS", "KRAAL", "motor"})
        EXPECT_FALSE(MatchesTeacherCode(kMotorIn1000, other)) << other;
    // The older salted form keeps working.
    EXPECT_TRUE(MatchesTeacherCode(TeacherCodeHash("MOTOR"), "MOTOR"));
    EXPECT_FALSE(MatchesTeacherCode(TeacherCodeHash("MOTOR"), "KRAAL"));
}

TEST(TeacherCode, FreshSaltsDifferAndTheRoundsAreThoseInForce) {
    const std::string one = StretchedCodeHash("MOTOR");
    const std::string two = StretchedCodeHash("MOTOR");
    EXPECT_NE(one, two) << "the same code must not give the same line twice";
    // rfind from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(one.rfind("pbkdf2-sha256:" + std::to_string(kCodeHashIterations) + ":", 0), 0u) << one;
    std::string taken = one;
    EXPECT_TRUE(TakeTeacherCodeHash(taken));
    EXPECT_EQ(FormOf(taken), CodeHashForm::Stretched);
    EXPECT_TRUE(MatchesTeacherCode(one, "MOTOR"));
}

TEST(TeacherCode, TakesAHashInEitherFormAndNothingElse) {
    const std::string salted = TeacherCodeHash("MOTOR");
    const std::string salt = "000102030405060708090a0b0c0d0e0f";
    const std::string hash = kMotorIn1000.substr(kMotorIn1000.rfind(':') + 1);
    // Only the form is judged: the line with 1 round is taken although its digest belongs to 1000.
    // The round count must lie from 1 to kMostCodeHashIterations without a leading zero, and
    // cutting two hex digits, one byte, off the salt or digest is enough for a refusal.
    const struct {
        std::string text;
        bool taken;
    } cases[] = {
        {salted, true},
        {"PBKDF2-SHA256:1000:" + salt + ":" + hash, true},
        {"pbkdf2-sha256:1:" + salt + ":" + hash, true},
        {"pbkdf2-sha256:" + std::to_string(kMostCodeHashIterations) + ":" + salt + ":" + hash, true},
        {"pbkdf2-sha256:" + std::to_string(kMostCodeHashIterations + 1) + ":" + salt + ":" + hash, false},
        {"pbkdf2-sha256:0:" + salt + ":" + hash, false},
        {"pbkdf2-sha256:01000:" + salt + ":" + hash, false},
        {"pbkdf2-sha256::" + salt + ":" + hash, false},
        {"pbkdf2-sha256:99999999999:" + salt + ":" + hash, false},
        {"pbkdf2-sha256:1000:" + salt.substr(2) + ":" + hash, false},
        {"pbkdf2-sha256:1000:" + salt + ":" + hash.substr(2), false},
        {"pbkdf2-sha256:1000:" + salt + ":" + hash + ":", false},
        {"pbkdf2-sha256:1000:" + salt + hash, false},
        {"pbkdf2-sha256:1000:" + salt + ":" + hash.substr(1) + "g", false},
        {"pbkdf2-sha1:1000:" + salt + ":" + hash, false},
        {"pbkdf2-sha256:", false},
        {salted.substr(1), false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(TakeTeacherCodeHash(text), c.taken) << c.text;
    }
    // Matching uses the string as TakeTeacherCodeHash left it, so a line given with a capital
    // prefix must still verify afterwards.
    std::string capitals = "PBKDF2-SHA256:1000:" + salt + ":" + hash;
    ASSERT_TRUE(TakeTeacherCodeHash(capitals));
    EXPECT_TRUE(MatchesTeacherCode(capitals, "MOTOR"));
    EXPECT_EQ(FormOf(salted), CodeHashForm::Salted);
}
