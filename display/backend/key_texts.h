#pragma once
#include <string>

#include "display/backend/utf8_text.h"

// The key texts every backend delivers from nextKey: one typed character as UTF-8 (the
// lessons take ASCII; the name page also letters with diacritics), a control key's
// character, or for an extended key character 0 followed by its scan character.

// Scan characters of the extended keys; F1 to F10 are ';' to 'D'.
inline constexpr char kScanUp = 'H';
inline constexpr char kScanDown = 'P';
inline constexpr char kScanLeft = 'K';
inline constexpr char kScanRight = 'M';
inline constexpr char kScanHome = 'G';
inline constexpr char kScanEnd = 'O';
inline constexpr char kScanPageUp = 'I';
inline constexpr char kScanPageDown = 'Q';
inline constexpr char kScanInsert = 'R';
inline constexpr char kScanDelete = 'S';
inline constexpr char kScanF1 = ';';

// A character that typing gives as a key text of its own: none of the control characters
// (C0, DEL, C1) and no byte that is not UTF-8.
inline bool IsTypedCharacter(char32_t ch) {
    return ch >= 0x20 && ch != 0x7F && !(ch >= 0x80 && ch <= 0x9F) && ch != kReplacementCharacter;
}

inline std::string extendedKey(char scan) { return std::string{'\0', scan}; }

inline const std::string kSpaceKey = " ";
inline const std::string kReturnKey = "\r";
inline const std::string kBackspaceKey = "\b";
inline const std::string kTabKey = "\t";
inline const std::string kEscapeKey = "\x1b";
inline const std::string kUpKey = extendedKey(kScanUp);
inline const std::string kDownKey = extendedKey(kScanDown);
inline const std::string kLeftKey = extendedKey(kScanLeft);
inline const std::string kRightKey = extendedKey(kScanRight);
inline const std::string kHomeKey = extendedKey(kScanHome);
inline const std::string kF1Key = extendedKey(kScanF1);
