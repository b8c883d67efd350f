#include "lesson_measuring/keypad.h"

#include <string>
#include <string_view>

#include "display/colours.h"
#include "lesson_measuring/lesson_arrow.h"
#include "lesson_measuring/shaft_figure.h"

namespace {

// One key per step over the 4 x 4 grid of reachable tips: x 430 ... 580, y 114 ... 174.
constexpr ArrowSteps kKeySteps{50, 20, 125, 155, 567, 450};

// A key of the panel; the tip counts for it only strictly inside its frame, a press on the
// frame too. A reader is told its name.
struct PanelKey {
    std::string_view label;
    HitBox frame;
    std::string_view name;
};

constexpr PanelKey kKeys[] = {
    {"7", {420, 107, 460, 122}, "7"}, {"8", {470, 107, 510, 122}, "8"},     {"9", {520, 107, 560, 122}, "9"},
    {"4", {420, 127, 460, 142}, "4"}, {"5", {470, 127, 510, 142}, "5"},     {"6", {520, 127, 560, 142}, "6"},
    {"1", {420, 147, 460, 162}, "1"}, {"2", {470, 147, 510, 162}, "2"},     {"3", {520, 147, 560, 162}, "3"},
    {"0", {420, 167, 460, 182}, "0"}, {",", {470, 167, 510, 182}, "komma"}, {"WIS", {520, 167, 610, 182}, "WIS"},
};

// Box 0 is the VERDER key, box k + 1 is kKeys[k].
ArrowField MakeKeypadField() {
    ArrowField field{kKeySteps, SteeringKeys::LastCharacter, {kVerderKeyBox}};
    for (const PanelKey& key : kKeys) field.boxes.push_back({key.frame, withEdges(key.frame), key.name});
    return field;
}

const ArrowField kKeypadField = MakeKeypadField();

void ClearEntry(Display& display, MeasuringState& state) {
    display.printAt(14, 35, "      0");
    state.EntryText.clear();
    state.CommaEntered = 0;
}

void ShowEntry(Display& display, const MeasuringState& state) {
    // Right-aligned like a calculator: the last character stands in column 41.
    display.printAt(14, 42 - static_cast<int>(state.EntryText.size()), state.EntryText);
}

// key: the index in kKeys, or -1 for the space bar beside every key.
void PressKey(Display& display, MeasuringState& state, int key) {
    std::string typed;
    if (key >= 0) {
        const std::string_view label = kKeys[key].label;
        if (label == "WIS") {
            ClearEntry(display, state);
        } else if (label != ",") {
            typed = std::string(label);
        } else if (state.CommaEntered == 0) {
            typed = ".";
            state.CommaEntered = 1;
        }
    }
    // A comma refused for length still counts as entered; only WIS clears both.
    if (state.EntryText.size() < kMaxEntryLength) state.EntryText += typed;
    ShowEntry(display, state);
}

}  // namespace

void DrawKeypad(Display& display) {
    display.fillBox({1, 101}, {638, 198}, kHiResBlack);

    // The labels are printed in the text area, copied onto the key faces column by column,
    // and wiped again below; the twelfth copy is a blank cell.
    display.printAt(15, 3, "7410852,963");
    for (int k = 0; k < 12; ++k) {
        const double x = 420 + 50 * (k / 4);
        const double y = 107 + 20 * (k % 4);
        display.fillBox({x, y}, {x + 40, y + 15}, kHiResWhite);
        display.fillBox({x + 4, y + 2}, {x + 36, y + 13}, kHiResBlack);
        const Image label = display.grabImage({16.0 + 8 * k, 112}, {23.0 + 8 * k, 120});
        display.putImage({x + 20, y + 5}, label, PutAction::Xor);
    }

    // The twelfth cell gives way to the wide WIS key.
    display.fillBox({520, 167}, {600, 187}, kHiResBlack);
    display.fillBox({520, 167}, {610, 182}, kHiResWhite);
    display.fillBox({524, 169}, {606, 180}, kHiResBlack);
    // The tall VERDER key beside the digits.
    display.fillBox({570, 107}, {610, 162}, kHiResWhite);
    display.fillBox({573, 109}, {606, 160}, kHiResBlack);

    display.printAt(15, 3, "WIS       ");
    const std::string verder = "VERDER";
    for (std::size_t i = 0; i < verder.size(); ++i) {
        display.printAt(16 + static_cast<int>(i), 3, verder.substr(i, 1));
    }
    display.putImage({540, 172}, display.grabImage({16, 112}, {40, 119}), PutAction::Xor);
    display.putImage({590, 112}, display.grabImage({16, 121}, {24, 170}), PutAction::Xor);
    display.fillBox({1, 101}, {300, 190}, kHiResBlack);

    display.drawBox({400, 100}, {401, 199}, kHiResWhite);
    display.drawLine({0, 115}, {401, 115}, kHiResWhite);
    display.drawBox({160, 100}, {161, 115}, kHiResWhite);
    display.printAt(14, 22, "GEMETEN :               MM.");
    display.fillBox({248, 100}, {348, 115}, kHiResWhite);
    display.fillBox({252, 102}, {344, 113}, kHiResBlack);
    display.printAt(14, 41, "0");
}

void EnterMeasure(Display& display, MeasuringState& state, int measureIndex) {
    display.fillBox({1, 116}, {398, 195}, kHiResBlack);
    DrawMeasureMark(display, measureIndex);
    display.printAt(16, 2, "Meet nu met de SCHROEFMAAT de aangegeven maat op.", true);
    display.printAt(18, 2, "Daarna voer je de maat met de pijltoetsen en de", true);
    display.printAt(20, 2, "spatiebalk in.", true);
    display.printAt(24, 2, "Gedaan ? Klik dan in VERDER.");

    ClearEntry(display, state);

    state.ArrowTip = {580, 174};
    SteerLessonArrow(display, state, kKeypadField, [&](int box) {
        if (box == 0) return true;
        PressKey(display, state, box > 0 ? box - 1 : -1);
        return false;
    });
}
