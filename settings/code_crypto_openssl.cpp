/*
 * Derives keys and digests with OpenSSL's libcrypto, and throws std::runtime_error when a call
 * does not report success, so a caller never receives a half-made result.
 */
#include <openssl/evp.h>

#include <stdexcept>

#include "settings/code_crypto.h"

std::vector<unsigned char> Pbkdf2Sha256(const std::string& password, const std::string& salt, std::uint32_t rounds,
                                        std::size_t length) {
    // Sized beforehand, because OpenSSL writes length bytes straight into it.
    std::vector<unsigned char> key(length);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          static_cast<int>(rounds), EVP_sha256(), static_cast<int>(length), key.data()) != 1)
        throw std::runtime_error("OpenSSL maakte geen PBKDF2-sleutel");
    return key;
}

Sha256Digest Sha256Of(const std::string& bytes) {
    Sha256Digest digest{};
    unsigned int size = 0;
    // The size written is compared too, so a digest that does not fill all 32 bytes is refused.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != digest.size())
        throw std::runtime_error("OpenSSL maakte geen SHA-256");
    return digest;
}
