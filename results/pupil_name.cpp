#include "results/pupil_name.h"

#include "display/backend/utf8_text.h"
#include "results/platform_pupil.h"

namespace {

// Controls, line and paragraph separators, marks and overrides of writing direction, and
// the byte-order mark, which would change how the text around the name shows.
bool printable(char32_t point) {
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
        const std::size_t start = at;
        const char32_t point = NextCharacter(text, at);
        if (point == ' ' && name.empty()) continue;
        // A byte that starts no well-formed character is taken alone; U+FFFD itself has three.
        const bool wellFormed = point != kReplacementCharacter || at - start > 1;
        if (wellFormed && printable(point))
            name.append(text, start, at - start);
        else
            name += '?';
        if (point != ' ') lastShown = name.size();
        ++characters;
    }
    name.resize(lastShown);
    return name;
}

std::string PlatformPupilName(const std::string& name, const std::string& number) {
    return PupilName(PlatformPupil(PupilName(name, kLongestPlatformName), PupilName(number, kLongestPlatformName)),
                     kLongestPlatformName);
}
