/*
 * Walks the text one character at a time: NextCharacter moves the reading position on, and each
 * character is added backslashed, as it stands, or as one or two escapes. A malformed byte throws,
 * so no half-made literal is returned.
 */
#include "web/js_string_literal.h"

#include <cstdio>
#include <stdexcept>

#include "display/backend/utf8_text.h"

namespace {

void appendEscape(std::string& literal, unsigned unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", unit);
    literal += escape;
}

}  // namespace

std::string JsStringLiteral(const std::string& text) {
    std::string literal = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t code = NextCharacter(text, at);
        // A byte that starts no well-formed character is taken alone; U+FFFD itself has three.
        if (code == kReplacementCharacter && at - start == 1)
            throw std::invalid_argument("no UTF-8: byte " + std::to_string(start) + " starts no well-formed character");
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
