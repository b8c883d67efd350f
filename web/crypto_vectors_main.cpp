// Runs the published vectors against the page's crypto: Pbkdf2Sha256 as the page has it
// (node's Web Crypto here, the browser's in the page), the compiled fallback, and SHA-256;
// and one code's stretched hash as the desktop's tests know it. Prints a line per failure
// and exits 1 on any.
#include <iostream>
#include <string>

#include "settings/code_crypto.h"
#include "settings/hex_digits.h"
#include "settings/teacher_code.h"
#include "tests/crypto_vectors.h"
#include "web/page_pbkdf2.h"

namespace {

int failures = 0;

void expect(const std::string& what, const std::string& got, const std::string& wanted) {
    if (got == wanted) return;
    std::cout << what << ": " << got << " instead of " << wanted << '\n';
    ++failures;
}

}  // namespace

int main() {
    int checked = 0;
    for (const Pbkdf2Vector& c : Pbkdf2Vectors()) {
        const std::string what = c.password + " in " + std::to_string(c.rounds) + " rounds";
        const auto platform = Pbkdf2Sha256(c.password, c.salt, c.rounds, c.length);
        expect("platform, " + what, HexOf(platform.data(), platform.size()), c.key);
        const auto compiled = CompiledPbkdf2Sha256(c.password, c.salt, c.rounds, c.length);
        expect("compiled, " + what, HexOf(compiled.data(), compiled.size()), c.key);
        checked += 2;
    }
    for (const Sha256Vector& c : Sha256Vectors()) {
        const Sha256Digest digest = Sha256Of(c.text);
        expect("sha256 of " + c.text.substr(0, 10), HexOf(digest.data(), digest.size()), c.digest);
        ++checked;
    }
    std::string salt;
    for (char byte = 0; byte < 16; ++byte) salt += byte;
    expect("MOTOR stretched", StretchedCodeHash("MOTOR", salt, 1000),
           "pbkdf2-sha256:1000:000102030405060708090a0b0c0d0e0f:"
           "598e82989f2b71706458d0b10c97c2e70a4e0350ced20a8b709b8ae4638ab582");
    ++checked;
    std::cout << checked - failures << " of " << checked << " in order\n";
    return failures == 0 ? 0 : 1;
}
