#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Published vectors for the code's crypto, run against the desktop's (tests/) and the page's,
// both the browser's and the compiled fallback (web/crypto_vectors_main.cpp).

struct Pbkdf2Vector {
    std::string password, salt;
    std::uint32_t rounds;
    std::size_t length;
    const char* key;
};

// PBKDF2-HMAC-SHA256 (RFC 7914 section 11 and the RFC 6070 cases with SHA-256): one round and
// many, a key shorter and longer than one digest, zero bytes in password and salt; and a
// password longer than a block, which HMAC hashes first.
inline std::vector<Pbkdf2Vector> Pbkdf2Vectors() {
    using namespace std::string_literals;
    std::string longPassword;
    for (int i = 0; i < 7; ++i) longPassword += "schroefmaat";
    return {
        {"password", "salt", 1, 32, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, 32, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, 32, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "89b69d0516f829893c696226650a8687"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30"
         "bd509112041d3a19783"},
        {"Password", "NaCl", 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1d"
         "078478f62b397f33c8d"},
        {longPassword, "salt", 2, 32, "f253d42b1b92cfa703489fec5c73361442f10c8afb38b36cea15eb86197e6372"},
    };
}

struct Sha256Vector {
    std::string text;
    const char* digest;
};

// SHA-256 (FIPS 180-2): no block, one block, the padding spilling into a second block, and
// many blocks.
inline std::vector<Sha256Vector> Sha256Vectors() {
    return {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
}
