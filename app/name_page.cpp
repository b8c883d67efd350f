#include "app/name_page.h"

#include <cstdio>
#include <optional>

#include "display/backend/utf8_text.h"
#include "display/colours.h"
#include "display/font.h"
#include "display/keys.h"
#include "display/placed_text.h"
#include "results/pupil_name.h"

namespace {

constexpr PlacedText kPage[] = {
    {2, 10, "DE SCHROEFMAAT.", kYellow},
    {6, 5, "Typ je naam of je nummer en druk dan op RETURN.", kLightCyan},
    {8, 5, "Hoogstens 20 tekens. Met BACKSPACE haal je een teken weg.", kLightCyan},
    {12, 5, "Naam : ", kYellow},
    {23, 50, "Druk RETURN.", kLightGreen + kBlink},
};
constexpr int kFieldRow = 12;
constexpr int kFieldColumn = 12;
constexpr int kRefusalRow = 15;
constexpr int kRefusalColumn = 5;

// The name as typed so far, with the free places after it.
void ShowField(Display& display, const std::string& name) {
    display.setTextColour(kWhite);
    display.printAt(kFieldRow, kFieldColumn, name + std::string(kPupilNameLength - CharacterCount(name), '_'));
}

// Why the last key did not go into the name; empty clears it. The character itself cannot be
// shown, so it is named by its code point.
void ShowRefusal(Display& display, const std::string& text) {
    display.setTextColour(kLightRed);
    display.printAt(kRefusalRow, kRefusalColumn,
                    text + std::string(Screen::kColumns - kRefusalColumn - text.size(), ' '));
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The character a typed key gives, or nothing for a control or extended key.
std::optional<char32_t> typedCharacter(const std::string& key) {
    if (key.empty() || key[0] == '\0') return std::nullopt;
    std::size_t at = 0;
    const char32_t ch = NextCharacter(key, at);
    if (at != key.size() || !IsTypedCharacter(ch)) return std::nullopt;
    return ch;
}

// The code point as U+ and four or more hexadecimal digits.
std::string codePointName(char32_t ch) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
    return text;
}

void dropLastCharacter(std::string& name) {
    std::size_t last = name.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(name[last]) & 0xC0) == 0x80) --last;
    name.erase(last);
}

}  // namespace

std::string AskPupilName(Display& display) {
    display.enterTextMode();
    display.hideKeyLine();
    display.setTextWindow(1, 25);
    display.setTextColour(kYellow, kBlack);
    display.clearScreen();
    printTexts(display, kPage, true);
    std::string name;
    bool refused = false;
    ShowField(display, name);
    for (;;) {
        const std::string key = display.pollKey();
        if (key == kReturnKey && !trimmed(name).empty()) return PupilName(name, kPupilNameLength);
        const std::optional<char32_t> ch = typedCharacter(key);
        if (ch && !font::hasGlyph(*ch)) {
            // Never dropped without a word: the pupil types it otherwise.
            ShowRefusal(display, "Deze letter kan niet: " + codePointName(*ch) + ". Typ hem zonder accent.");
            refused = true;
            continue;
        }
        if (key == kBackspaceKey && !name.empty()) {
            dropLastCharacter(name);
        } else if (ch && CharacterCount(name) < kPupilNameLength) {
            name += key;
        } else {
            continue;
        }
        if (refused) ShowRefusal(display, "");
        refused = false;
        ShowField(display, name);
    }
}
