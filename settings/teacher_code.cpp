/*
 * Checks typed codes, hashes them in the salted or the stretched form, and reads such hashes back.
 * A hash goes first through TakeTeacherCodeHash, which puts it in small letters in place;
 * RoundsOf, FormOf and MatchesTeacherCode rely on that and don't change the case again. One parser
 * reads the stretched form for all the functions that judge a hash.
 */
#include "settings/teacher_code.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "display/letter_case.h"
#include "files/secret_wipe.h"
#include "settings/code_crypto.h"
#include "settings/hex_digits.h"
#include "settings/system_random.h"

namespace {

bool isHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'); });
}

struct StretchedParts {
    std::uint32_t iterations;
    std::string salt;  // bytes
    std::string hash;  // hexadecimal digits
};

bool isDecimal(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The parts of "pbkdf2-sha256:ITERATIONS:SALT:HASH" in small letters, if it is one, whatever
// its rounds (up to eight digits).
std::optional<StretchedParts> anyStretchedParts(const std::string& text) {
    const std::string prefix = kStretchedCodePrefix;
    if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    // Starts with one empty field, and each colon opens another, so a colon at the end gives a
    // fourth field and is refused by the count.
    std::vector<std::string> fields(1);
    for (std::size_t i = prefix.size(); i < text.size(); ++i)
        if (text[i] == ':')
            fields.emplace_back();
        else
            fields.back() += text[i];
    if (fields.size() != 3) return std::nullopt;
    // No leading zero may pass: MatchesTeacherCode writes the number anew, so "0600000" would come
    // back as "600000" and never match.
    const std::string& rounds = fields[0];
    const std::string& salt = fields[1];
    const std::string& hash = fields[2];
    // Eight digits at most, so the number is read without overflow before its bound.
    if (!isDecimal(rounds) || rounds.size() > 8 || rounds[0] == '0') return std::nullopt;
    if (salt.size() != 2 * kCodeSaltBytes || !isHex(salt) || hash.size() != 64 || !isHex(hash)) return std::nullopt;
    // One to eight digits were checked, so std::stoul cannot throw and the most, 99999999, fits in
    // 32 bits.
    return StretchedParts{static_cast<std::uint32_t>(std::stoul(rounds)), BytesOfHex(salt), hash};
}

// The same within the bound of the rounds.
std::optional<StretchedParts> stretchedParts(const std::string& text) {
    std::optional<StretchedParts> parts = anyStretchedParts(text);
    if (parts && parts->iterations > kMostCodeHashIterations) return std::nullopt;
    return parts;
}

}  // namespace

bool TakeTeacherCode(std::string& code) {
    toCapitals(code);
    return code.size() == 5 && std::all_of(code.begin(), code.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

std::string TeacherCodeHash(const std::string& capitals) {
    std::string salted = kTeacherCodeSalt + capitals;
    // Declared after the string, so it is destroyed first, while the string still lives.
    const WipeOnExit wipeSalted(salted);
    const Sha256Digest digest = Sha256Of(salted);
    return HexOf(digest.data(), digest.size());
}

std::string StretchedCodeHash(const std::string& capitals, const std::string& salt, std::uint32_t iterations) {
    const std::vector<unsigned char> key = Pbkdf2Sha256(capitals, salt, iterations);
    const auto* saltBytes = reinterpret_cast<const unsigned char*>(salt.data());
    // Must stay the layout that anyStretchedParts reads, since MatchesTeacherCode compares the
    // whole text.
    return kStretchedCodePrefix + std::to_string(iterations) + ':' + HexOf(saltBytes, salt.size()) + ':' +
           HexOf(key.data(), key.size());
}

std::string StretchedCodeHash(const std::string& capitals) {
    std::string salt(kCodeSaltBytes, '\0');
    FillFromSystemRandom(reinterpret_cast<unsigned char*>(&salt[0]), salt.size());
    return StretchedCodeHash(capitals, salt);
}

bool TakeTeacherCodeHash(std::string& hash) {
    hash = inSmallLetters(hash);
    return (hash.size() == 64 && isHex(hash)) || stretchedParts(hash).has_value();
}

bool AsksTooManyRounds(const std::string& hash) {
    const std::string taken = inSmallLetters(hash);
    const std::optional<StretchedParts> parts = anyStretchedParts(taken);
    // Asks the parser without the bound, since stretchedParts gives nothing in just this case.
    // 2500001 rounds give true, 2500000 false.
    return parts && parts->iterations > kMostCodeHashIterations;
}

std::uint32_t RoundsOf(const std::string& hash) {
    const std::optional<StretchedParts> parts = stretchedParts(hash);
    // 0 cannot be a stretched hash's own number, as the parser refuses a leading zero.
    return parts ? parts->iterations : 0;
}

CodeHashForm FormOf(const std::string& hash) {
    return stretchedParts(hash) ? CodeHashForm::Stretched : CodeHashForm::Salted;
}

bool MatchesTeacherCode(const std::string& hash, const std::string& capitals) {
    const std::optional<StretchedParts> parts = stretchedParts(hash);
    if (!parts) return TeacherCodeHash(capitals) == hash;
    // Hashes with the salt and rounds of the stored hash, so one made with other rounds than
    // kCodeHashIterations still matches.
    return StretchedCodeHash(capitals, parts->salt, parts->iterations) == hash;
}
