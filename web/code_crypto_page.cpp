// The page's crypto for the teacher's code: the browser's Web Crypto, awaited through the
// program's asynchronous bridge (ASYNCIFY), or the compiled fallback where the page is no
// secure context and the browser offers none.
#include <emscripten.h>

#include "settings/code_crypto.h"
#include "web/page_pbkdf2.h"
#include "web/page_sha256.h"

namespace {

// The formatter would split the JavaScript !== and === into two.
// clang-format off
// A page served over plain http has no crypto.subtle.
EM_JS(int, webHasWebCrypto, (), { return typeof crypto === 'object' && crypto.subtle !== undefined ? 1 : 0; });

// Writes the key into key; 0 when the browser refused.
EM_ASYNC_JS(int, webDeriveBits,
            (const char* password, int passwordSize, const char* salt, int saltSize, unsigned rounds,
             unsigned char* key, int keySize),
            {
                const secret = HEAPU8.slice(password, password + passwordSize);
                try {
                    const material = await crypto.subtle.importKey('raw', secret, 'PBKDF2', false, ['deriveBits']);
                    const bits = await crypto.subtle.deriveBits(
                        { name: 'PBKDF2', hash: 'SHA-256', salt: HEAPU8.slice(salt, salt + saltSize), iterations: rounds },
                        material, keySize * 8);
                    HEAPU8.set(new Uint8Array(bits), key);
                    return 1;
                } catch (refused) {
                    return 0;
                } finally {
                    secret.fill(0);
                }
            });
// clang-format on

}  // namespace

std::vector<unsigned char> Pbkdf2Sha256(const std::string& password, const std::string& salt, std::uint32_t rounds,
                                        std::size_t length) {
    std::vector<unsigned char> key(length);
    if (webHasWebCrypto() != 0 &&
        webDeriveBits(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                      rounds, key.data(), static_cast<int>(length)) != 0)
        return key;
    return CompiledPbkdf2Sha256(password, salt, rounds, length);
}

// Compiled, not the browser's: Web Crypto's digest would make every reading of the settings
// wait for the browser, and the older salted form this serves is cheap by design anyway.
Sha256Digest Sha256Of(const std::string& bytes) {
    Sha256 hash;
    hash.add(bytes);
    return hash.finish();
}
