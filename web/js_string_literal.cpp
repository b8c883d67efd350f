#include "web/js_string_literal.h"

#include <cstdio>
#include <stdexcept>

namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The character whose UTF-8 form starts at text[at]; at moves past it.
char32_t nextCharacter(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    char32_t code = lead;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else if (lead >= 0x80) {
        throw std::invalid_argument("no UTF-8: byte " + std::to_string(at) + " starts no character");
    }
    if (at + length > text.size())
        throw std::invalid_argument("no UTF-8: the character at byte " + std::to_string(at) + " is cut short");
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!continuation(byte))
            throw std::invalid_argument("no UTF-8: the character at byte " + std::to_string(at) + " is cut short");
        code = (code << 6) | (byte & 0x3Fu);
    }
    // Overlong forms, surrogates and what lies beyond Unicode are no characters either.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        throw std::invalid_argument("no UTF-8: byte " + std::to_string(at) + " starts no character");
    at += length;
    return code;
}

void appendEscape(std::string& literal, unsigned unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", unit);
    literal += escape;
}

}  // namespace

std::string JsStringLiteral(const std::string& text) {
    std::string literal = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = nextCharacter(text, at);
        if (code == '"' || code == '\\') {
            literal += '\\';
            literal += static_cast<char>(code);
        } else if (code >= 0x20 && code < 0x7F) {
            literal += static_cast<char>(code);
        } else if (code < 0x10000) {
            appendEscape(literal, code);
        } else {
            appendEscape(literal, 0xD800 + ((code - 0x10000) >> 10));
            appendEscape(literal, 0xDC00 + ((code - 0x10000) & 0x3FFu));
        }
    }
    return literal + "\"";
}
