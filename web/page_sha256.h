#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/secret_wipe.h"
#include "settings/code_crypto.h"

// The page's compiled SHA-256, under its compiled PBKDF2 (page_pbkdf2.h), over bytes given in
// parts. A copy carries on from where the original stands, so a common beginning is hashed once.
class Sha256 {
public:
    Sha256() = default;
    Sha256(const Sha256&) = default;
    Sha256& operator=(const Sha256&) = default;
    // The block holds the end of what was added, which may be the teacher's code.
    ~Sha256() { WipeSecret(block_.data(), block_.size()); }

    void add(const unsigned char* bytes, std::size_t size);
    void add(const std::string& text) { add(reinterpret_cast<const unsigned char*>(text.data()), text.size()); }
    // Pads and gives the digest; the object is spent afterwards.
    Sha256Digest finish();

private:
    std::array<std::uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<unsigned char, 64> block_{};
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};
