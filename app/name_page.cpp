#include "app/name_page.h"

#include "display/colours.h"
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

// The name as typed so far, with the free places after it.
void ShowField(Display& display, const std::string& name) {
    display.setTextColour(kWhite);
    display.printAt(kFieldRow, kFieldColumn, name + std::string(kPupilNameLength - name.size(), '_'));
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Only what the screen can show: one printable byte.
bool isTypable(const std::string& key) { return key.size() == 1 && key[0] >= ' ' && key[0] <= '~'; }

}  // namespace

std::string AskPupilName(Display& display) {
    display.enterTextMode();
    display.hideKeyLine();
    display.setTextWindow(1, 25);
    display.setTextColour(kYellow, kBlack);
    display.clearScreen();
    printTexts(display, kPage, true);
    std::string name;
    ShowField(display, name);
    for (;;) {
        const std::string key = display.pollKey();
        if (key == kReturnKey && !trimmed(name).empty()) return PupilName(name, kPupilNameLength);
        if (key == kBackspaceKey && !name.empty()) {
            name.pop_back();
        } else if (isTypable(key) && name.size() < kPupilNameLength) {
            name += key;
        } else {
            continue;
        }
        ShowField(display, name);
    }
}
