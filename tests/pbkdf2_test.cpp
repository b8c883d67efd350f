/*
 * Derives a key for each known-answer vector and compares it as hex text, naming password and
 * rounds on a mismatch.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/code_crypto.h"
#include "settings/hex_digits.h"
#include "tests/crypto_vectors.h"

TEST(Pbkdf2Sha256, PublishedVectors) {
    for (const Pbkdf2Vector& c : Pbkdf2Vectors()) {
        const auto key = Pbkdf2Sha256(c.password, c.salt, c.rounds, c.length);
        EXPECT_EQ(HexOf(key.data(), key.size()), c.key) << c.password << " " << c.rounds;
    }
}
