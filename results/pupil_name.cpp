#include "results/pupil_name.h"

namespace {

// The code point of the UTF-8 sequence at text[at], and its length; none (-1) for a byte
// that starts no valid sequence (an overlong form, a surrogate, past U+10FFFF, cut short).
long decoded(const std::string& text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    length = 1;
    if (first < 0x80) return first;
    const std::size_t more = first >= 0xF0 && first <= 0xF4   ? 3
                             : first >= 0xE0 && first <= 0xEF ? 2
                             : first >= 0xC2 && first <= 0xDF ? 1
                                                              : 0;
    if (more == 0 || at + more >= text.size()) return -1;
    long point = first & (0x3F >> more);
    for (std::size_t i = 1; i <= more; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return -1;
        point = point << 6 | (byte(at + i) & 0x3F);
    }
    const long smallest[] = {0, 0x80, 0x800, 0x10000};
    if (point < smallest[more] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return -1;
    length = more + 1;
    return point;
}

// Controls, line and paragraph separators, marks and overrides of writing direction, and
// the byte-order mark, which would change how the text around the name shows.
bool printable(long point) {
    if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) return false;
    if (point == 0x061C || point == 0x200E || point == 0x200F || point == 0xFEFF) return false;
    if (point >= 0x2028 && point <= 0x202E) return false;
    if (point >= 0x2066 && point <= 0x2069) return false;
    return (point & 0xFFFE) != 0xFFFE;  // U+FFFE, U+FFFF and their kind in every plane
}

}  // namespace

std::string PupilName(const std::string& text, std::size_t longest) {
    std::string name;
    std::size_t characters = 0;
    std::size_t lastShown = 0;  // the name's length up to its last character that is no blank
    for (std::size_t at = 0; at < text.size() && characters < longest;) {
        std::size_t length = 1;
        const long point = decoded(text, at, length);
        if (point == ' ' && name.empty()) {
            at += length;
            continue;
        }
        if (point >= 0 && printable(point))
            name.append(text, at, length);
        else
            name += '?';
        if (point != ' ') lastShown = name.size();
        ++characters;
        at += length;
    }
    name.resize(lastShown);
    return name;
}

std::string PlatformPupilName(const std::string& name, const std::string& number) {
    if (PupilName(name, kLongestPlatformName).empty()) return "";
    return PupilName(number.empty() ? name : name + " (" + number + ")", kLongestPlatformName);
}
