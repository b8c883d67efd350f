#pragma once

// What one check of a typed code costs on one core, in seconds: the stretched hash the
// program makes now beside OpenSSL's own PBKDF2 for the same rounds (a bare
// PKCS5_PBKDF2_HMAC call, and the openssl kdf command without its start), and the older
// salted hash.
struct CodeCheckCost {
    double stretched;
    double bareCall;
    double command;  // negative when there is no openssl command
    double salted;
};

CodeCheckCost codeCheckSeconds();

// How many codes of five letters there are, all of which a guesser must try at worst.
inline constexpr double kFiveLetterCodes = 26.0 * 26 * 26 * 26 * 26;
