/*
 * Brings a typed code or a given hash into its one accepted spelling, and compares the two by
 * hashing the code behind a fixed text. The comparison is exact, so capitals or small digits must
 * be settled beforehand.
 */
#include "app/teacher_code.h"

#include <algorithm>

#include "app/sha256.h"
#include "display/letter_case.h"

bool TakeTeacherCode(std::string& code) {
    // The caller's text stays changed even when the answer is false.
    code = inCapitals(code);
    return code.size() == 5 && std::all_of(code.begin(), code.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

std::string TeacherCodeHash(const std::string& capitals) { return Sha256Hex(kTeacherCodeSalt + capitals); }

bool TakeTeacherCodeHash(std::string& hash) {
    hash = inSmallLetters(hash);
    return hash.size() == 64 && std::all_of(hash.begin(), hash.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
           });
}

bool MatchesTeacherCode(const std::string& hash, const std::string& capitals) {
    return TeacherCodeHash(capitals) == hash;
}
