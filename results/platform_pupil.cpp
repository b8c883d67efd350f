#include "results/platform_pupil.h"

#include <algorithm>

namespace {

// Any letter: an ASCII one, or any character past ASCII (a letter of another script).
bool hasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        return byte >= 0x80 || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    });
}

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' ' || ch == '\t'; });
}

}  // namespace

std::string PlatformPupil(const std::string& name, const std::string& id) {
    if (!hasLetter(name)) return blank(id) ? "" : id;
    return blank(id) ? name : name + " (" + id + ")";
}
