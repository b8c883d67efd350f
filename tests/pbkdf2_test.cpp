#include <gtest/gtest.h>

#include <string>

#include "settings/pbkdf2.h"
#include "settings/sha256.h"

// The published PBKDF2-HMAC-SHA256 vectors: one round and many, a key shorter and longer
// than one digest, zero bytes in password and salt; and a password longer than a block,
// which HMAC hashes first.
TEST(Pbkdf2HmacSha256, PublishedVectors) {
    using namespace std::string_literals;
    const struct {
        std::string password, salt;
        std::uint32_t iterations;
        std::size_t length;
        const char* key;
    } cases[] = {
        {"password", "salt", 1, 32, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, 32, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, 32, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "89b69d0516f829893c696226650a8687"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30"
         "bd"
         "509112041d3a19783"},
        {"Password", "NaCl", 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1d"
         "07"
         "8478f62b397f33c8d"},
        {[] {
             std::string long_password;
             for (int i = 0; i < 7; ++i) long_password += "schroefmaat";
             return long_password;
         }(),
         "salt", 2, 32, "f253d42b1b92cfa703489fec5c73361442f10c8afb38b36cea15eb86197e6372"},
    };
    for (const auto& c : cases) {
        const auto key = Pbkdf2HmacSha256(c.password, c.salt, c.iterations, c.length);
        EXPECT_EQ(HexOf(key.data(), key.size()), c.key) << c.password << " " << c.iterations;
    }
}
