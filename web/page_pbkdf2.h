#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The one piece of crypto of our own, compiled into the page only: the browser has Web
// Crypto only in a secure context (https, localhost, a file), and a school may serve the
// page over plain http, where the code must still be checked (code_crypto_page.cpp).
// PBKDF2 with HMAC-SHA256, as Pbkdf2Sha256 (settings/code_crypto.h).
std::vector<unsigned char> CompiledPbkdf2Sha256(const std::string& password, const std::string& salt,
                                                std::uint32_t rounds, std::size_t length);
