#pragma once
#include <string>

// A teacher's code is five letters A-Z, taken in capitals. Turns the text into capitals and
// tells whether it is one.
bool TakeTeacherCode(std::string& code);

// The program keeps a code only as the SHA-256 of this text followed by its five capitals.
// The text is the program's own, so a general table of hashes does not give the code back.
inline constexpr const char* kTeacherCodeSalt = "schroefmaat-leraarscode:";

// The hash of a code of five capitals, as 64 small hexadecimal digits.
std::string TeacherCodeHash(const std::string& capitals);

// A hash as a setting gives it is 64 hexadecimal digits, taken in small letters. Turns the
// text into small letters and tells whether it is one.
bool TakeTeacherCodeHash(std::string& hash);

// Whether what was typed, in capitals, is the code with this hash.
bool MatchesTeacherCode(const std::string& hash, const std::string& capitals);
