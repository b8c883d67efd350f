/*
 * Copies the text byte by byte, so UTF-8 sequences other than the control characters come through
 * unchanged.
 */
#include "files/harmless_text.h"

std::string HarmlessText(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // U+0085 is the bytes C2 85: the pair gives one '?', and the second byte is skipped.
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            shown += '?';
            ++i;
        } else {
            shown += c < 0x20 || c == 0x7F ? '?' : text[i];
        }
    }
    return shown;
}
