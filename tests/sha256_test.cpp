/*
 * Hashes known texts and compares each digest as hex.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/code_crypto.h"
#include "settings/hex_digits.h"
#include "tests/crypto_vectors.h"

TEST(Sha256, StandardVectors) {
    for (const Sha256Vector& c : Sha256Vectors()) {
        const Sha256Digest digest = Sha256Of(c.text);
        // A mismatch prints at most ten characters of text, and the remaining vectors still run.
        EXPECT_EQ(HexOf(digest.data(), digest.size()), c.digest) << c.text.substr(0, 10);
    }
}
