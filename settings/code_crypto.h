#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The crypto the teacher's code is kept with, the platform's own: OpenSSL's libcrypto in the
// desktop program (code_crypto_openssl.cpp), the browser's Web Crypto in the page
// (web/code_crypto_page.cpp), where the program waits for the browser's answer.

// PBKDF2 with HMAC-SHA256: a key of length bytes drawn from the password and the salt in as
// many rounds, so that every guess at the password costs that many too.
std::vector<unsigned char> Pbkdf2Sha256(const std::string& password, const std::string& salt, std::uint32_t rounds,
                                        std::size_t length = 32);

using Sha256Digest = std::array<unsigned char, 32>;

// The SHA-256 digest of the bytes.
Sha256Digest Sha256Of(const std::string& bytes);
