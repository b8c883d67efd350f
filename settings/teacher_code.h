#pragma once
#include <cstdint>
#include <string>

// A teacher's code is five letters A-Z, taken in capitals. Turns the text into capitals in
// its own place (no copy of a secret is left behind) and tells whether it is one.
bool TakeTeacherCode(std::string& code);

// The program keeps a code only as a hash, in one of two forms:
// - salted: 64 small hexadecimal digits, the SHA-256 of this text followed by the five
//   capitals. Made from a code given plainly, and the older form of a code given as a hash.
//   Cheap: trying every code of five letters takes seconds.
// - stretched: "pbkdf2-sha256:ITERATIONS:SALT:HASH", PBKDF2-HMAC-SHA256 of the five capitals
//   with a salt of 16 random bytes (32 hexadecimal digits) and a hash of 32 bytes (64
//   digits). Each guess costs as many rounds as ITERATIONS.
inline constexpr const char* kTeacherCodeSalt = "schroefmaat-leraarscode:";
inline constexpr const char* kStretchedCodePrefix = "pbkdf2-sha256:";
// The rounds of a new hash, and the fewest --check takes without a warning: about 0.1 s a
// check on a recent core with OpenSSL (0.05 s with Web Crypto), about 0.2 s on a school
// computer without SHA instructions (bench: code_check_cost, with OpenSSL's use of them
// masked). What guessing costs is in docs/schools/settings.md.
inline constexpr std::uint32_t kCodeHashIterations = 600000;
// The most rounds a setting may ask, so that no code prompt waits over a second.
inline constexpr std::uint32_t kMostCodeHashIterations = 2500000;
inline constexpr std::size_t kCodeSaltBytes = 16;

enum class CodeHashForm { Salted, Stretched };

// The salted hash of a code of five capitals.
std::string TeacherCodeHash(const std::string& capitals);

// The stretched hash of a code of five capitals with this salt (kCodeSaltBytes bytes).
std::string StretchedCodeHash(const std::string& capitals, const std::string& salt,
                              std::uint32_t iterations = kCodeHashIterations);
// The same with a fresh salt from the system's random source.
std::string StretchedCodeHash(const std::string& capitals);

// A hash as a setting gives it, in either form, hexadecimal digits and the prefix taken in
// small letters. Turns the text into small letters and tells whether it is one.
bool TakeTeacherCodeHash(std::string& hash);

// Whether the text is a stretched hash but for its rounds, which are over kMostCodeHashIterations.
bool AsksTooManyRounds(const std::string& hash);

// The rounds of a stretched hash that TakeTeacherCodeHash took; 0 for a salted one.
std::uint32_t RoundsOf(const std::string& hash);

// The form of a hash that TakeTeacherCodeHash took.
CodeHashForm FormOf(const std::string& hash);

// Whether what was typed, in capitals, is the code with this hash.
bool MatchesTeacherCode(const std::string& hash, const std::string& capitals);
