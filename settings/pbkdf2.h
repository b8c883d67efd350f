#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// PBKDF2 with HMAC-SHA256: a key of length bytes drawn from the password and the salt in as
// many rounds as iterations, so that every guess at the password costs that many too.
std::vector<unsigned char> Pbkdf2HmacSha256(const std::string& password, const std::string& salt,
                                            std::uint32_t iterations, std::size_t length);
