#pragma once
#include <cstddef>
#include <string>

// UTF-8, one character (code point) at a time: the text a pupil types and the screen shows.
// Header-only, so the backends, which include only this folder, share it.

// What a byte that starts no well-formed character stands for.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at at, which moves past it. A byte that starts no well-formed
// character (a stray continuation, an overlong form, a surrogate, a cut-off sequence) is
// taken alone and gives kReplacementCharacter.
inline char32_t NextCharacter(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t ch = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, ch = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, ch = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, ch = lead & 0x07, least = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    std::size_t next = at;
    for (int k = 0; k < more; ++k, ++next) {
        if (next >= text.size() || (static_cast<unsigned char>(text[next]) & 0xC0) != 0x80)
            return kReplacementCharacter;
        ch = ch << 6 | (static_cast<unsigned char>(text[next]) & 0x3F);
    }
    if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return kReplacementCharacter;
    at = next;
    return ch;
}

// The character as UTF-8, put at the end of out.
inline void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

inline std::string Utf8Of(char32_t ch) {
    std::string text;
    AppendUtf8(text, ch);
    return text;
}

// How many characters the text holds.
inline std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) NextCharacter(text, at);
    return count;
}
