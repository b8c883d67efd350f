/*
 * Derives the key in pieces of 32 bytes. Each piece starts from the HMAC of the salt and a block
 * number, then feeds every result back in as the next message and XORs them all together. The
 * password goes into Hmac once, and its prepared hashes serve all rounds of all pieces.
 */
#include "web/page_pbkdf2.h"

#include <array>

#include "files/secret_wipe.h"
#include "web/page_sha256.h"

namespace {

// HMAC-SHA256 with one key: the hashes of the two padded keys are taken once, so that each
// message costs two blocks, as it does for anyone trying codes.
class Hmac {
public:
    explicit Hmac(const std::string& key) {
        std::array<unsigned char, 64> block{};
        // A key longer than the 64-byte block is replaced by its digest; in either case the rest
        // of the block stays zero.
        if (key.size() > block.size()) {
            Sha256 hash;
            hash.add(key);
            const Sha256Digest digest = hash.finish();
            std::copy(digest.begin(), digest.end(), block.begin());
        } else {
            std::copy(key.begin(), key.end(), block.begin());
        }
        for (unsigned char& byte : block) byte ^= 0x36;
        inner_.add(block.data(), block.size());
        // Takes the 0x36 off again and puts 0x5c on in one step, so no second copy of the key is
        // needed.
        for (unsigned char& byte : block) byte ^= 0x36 ^ 0x5c;
        outer_.add(block.data(), block.size());
        // The block is the key in plain sight.
        WipeSecret(block.data(), block.size());
    }

    Sha256Digest of(const unsigned char* message, std::size_t size) const {
        // Works on copies, because finish() spends a hash and the keyed beginnings must serve the
        // next message too.
        Sha256 inner = inner_;
        inner.add(message, size);
        const Sha256Digest innerDigest = inner.finish();
        Sha256 outer = outer_;
        outer.add(innerDigest.data(), innerDigest.size());
        return outer.finish();
    }

private:
    Sha256 inner_;
    Sha256 outer_;
};

}  // namespace

std::vector<unsigned char> CompiledPbkdf2Sha256(const std::string& password, const std::string& salt,
                                                std::uint32_t rounds, std::size_t length) {
    const Hmac hmac(password);
    std::vector<unsigned char> key;
    for (std::uint32_t blockNumber = 1; key.size() < length; ++blockNumber) {
        std::vector<unsigned char> first(salt.begin(), salt.end());
        // The block number follows the salt as four bytes, highest first, counting from 1.
        for (int shift = 24; shift >= 0; shift -= 8) first.push_back(static_cast<unsigned char>(blockNumber >> shift));
        Sha256Digest round = hmac.of(first.data(), first.size());
        Sha256Digest sum = round;
        for (std::uint32_t i = 1; i < rounds; ++i) {
            round = hmac.of(round.data(), round.size());
            for (std::size_t j = 0; j < sum.size(); ++j) sum[j] ^= round[j];
        }
        // The last piece is cut to what is still wanted: a length of 40 takes 32 bytes of the
        // first and 8 of the second.
        key.insert(key.end(), sum.begin(), sum.begin() + static_cast<long>(std::min(sum.size(), length - key.size())));
    }
    return key;
}
