#include "lesson_reading/setting_exercise.h"

#include <cmath>

#include "display/colours.h"
#include "display/keys.h"
#include "display/placed_text.h"
#include "lesson_reading/deel3_screen.h"
#include "lesson_reading/drum_window.h"
#include "lesson_reading/new_measure.h"
#include "lesson_reading/reading_page.h"
#include "lesson_reading/reading_picture.h"
#include "lesson_reading/sleeve_scale.h"

namespace {

// DrumEdgeX runs from just right of the 0 tick (0.00 mm) to just right of the 25 tick.
constexpr float kEdgeAtZero = kSleeveZeroX + 1;
constexpr float kEdgeAtFull = kEdgeAtZero + 25 * kSleevePixelsPerMm;
constexpr float kHalfMmStep = kSleevePixelsPerMm / 2;
// The fast keys jump to an end once a half-millimetre step would not fit: from 24.40 mm on
// up to 25.00, below 0.50 mm down to 0.00.
constexpr float kLastStepUpEdge = 625;
constexpr float kLastStepDownEdge = 385;

// DrumTop 150 reads 0 on the drum, 52 reads 49; two strip rows per hundredth.
constexpr float kTopReadingZero = 150;
constexpr float kTopReadingLast = 52;

// The sleeve master lies 230 pixels right of its place in the picture.
constexpr float kSleeveToPicture = kSleeveCopyLeft - kPictureLeft;
constexpr float kDrumWidth = 40;

// "Staat de schroefmaat goed ? Druk dan op SPATIE."
constexpr HitBox kSettingPrompt = textCells(24, 1, 24, 72);

// The units digit of the drum's reading: passing between 9 and 0 moves the edge a tenth.
int DrumUnits(const ReadingState& state) { return static_cast<int>(DrumReading(state)) % 10; }

void SetToZero(ReadingState& state) {
    state.DrumEdgeX = kEdgeAtZero;
    state.DrumTop = kTopReadingZero;
}

void SetToFull(ReadingState& state) {
    state.DrumEdgeX = kEdgeAtFull;
    state.DrumTop = kTopReadingZero;
}

// 0.01 mm down; the edge moves back a tenth when the drum turns from x0 to (x-1)9.
void TurnUp(ReadingState& state) {
    state.DrumTop += 2;
    if (state.DrumTop > kTopReadingZero) state.DrumTop = kTopReadingLast;
    if (DrumUnits(state) == 9) state.DrumEdgeX -= 1;
    if (state.DrumEdgeX <= kSleeveZeroX) SetToZero(state);
}

// 0.01 mm up; the edge moves on a tenth when the drum reaches the next x0.
void TurnDown(ReadingState& state) {
    state.DrumTop -= 2;
    if (state.DrumTop < kTopReadingLast) state.DrumTop = kTopReadingZero;
    if (DrumUnits(state) == 0) state.DrumEdgeX += 1;
    if (state.DrumEdgeX >= kEdgeAtFull) SetToFull(state);
}

void MoveRight(ReadingState& state) {
    if (state.DrumEdgeX < kLastStepUpEdge) {
        state.DrumEdgeX += kHalfMmStep;
    } else {
        SetToFull(state);
    }
}

void MoveLeft(ReadingState& state) {
    if (state.DrumEdgeX > kLastStepDownEdge) {
        state.DrumEdgeX -= kHalfMmStep;
    } else {
        SetToZero(state);
    }
}

// Moves are at most 6 pixels, so renewing the 6 sleeve columns left of the edge and blanking
// 6 columns right of the drum keep the picture whole.
void RedrawSetting(Display& display, ReadingState& state) {
    const float edge = state.DrumEdgeX;
    state.SleeveImage = display.grabImage({edge - 6, 0}, {edge - 1, 40});
    display.putImage({edge - 6 - kSleeveToPicture, kPictureTop}, state.SleeveImage, PutAction::Copy);
    state.DrumWindow = GrabDrumWindow(display, state.DrumTop);
    display.putImage({edge - kSleeveToPicture, kPictureTop}, state.DrumWindow, PutAction::Copy);
    const float drumEnd = edge - kSleeveToPicture + kDrumWidth;
    display.fillBox({drumEnd, kPictureTop}, {drumEnd + 5, kPictureTop + 40}, kHiResBlack);
}

float DrawSize(Display& display) {
    const double whole = std::floor(display.timeRandom() * 25);
    const double hundredths = std::floor(display.timeRandom() * 100) / 100;
    return static_cast<float>(whole + hundredths);
}

// Whole and half millimetres from the sleeve left of the edge, hundredths from the drum.
float SizeSet(const ReadingState& state) {
    const float tenths = (state.DrumEdgeX - kEdgeAtZero) / kSleevePixelsPerMm;
    float size = std::floor(tenths);
    if (tenths - size >= 0.5f) size += 0.5f;
    return size + std::fabs(state.DrumTop - kTopReadingZero) / 200;
}

void WriteSize(Display& display, float size) { display.printFormatted("##.##", size); }

// The key a pointer input stands for. Slow, a hundredth: the wheel, and a press on the drum,
// which turns it toward the pressed line. Fast, half a millimetre: a press on
// the picture left of the drum (left key) or right of it (right key).
std::string SettingKeyOf(const Input& input, const ReadingState& state) {
    constexpr HitBox kPicture = wholePixels(static_cast<int>(kPictureLeft), static_cast<int>(kPictureTop), 500, 95);
    constexpr int kReadingLineY = static_cast<int>(kPictureTop) + 20;
    if (input.wheel != 0) return input.wheelKey();
    if (!input.pressedIn(kPicture)) return input.key;
    const float x = static_cast<float>(input.press->x);
    const float drumLeft = state.DrumEdgeX - kSleeveToPicture;
    if (x < drumLeft) return kLeftKey;
    if (x > drumLeft + kDrumWidth) return kRightKey;
    return DrumPressKey(input.press->y, kReadingLineY);
}

}  // namespace

void RunSettingControl(Display& display, ReadingState& state, const HitBox& endPrompt) {
    for (;;) {
        const Input input = display.pollInput();
        if (input.chooses(kSpaceKey, endPrompt)) return;
        const char scan = scanOf(SettingKeyOf(input, state));
        if (!scan) continue;
        for (int step = 0; step < input.repeats(); ++step) {
            switch (scan) {
            case kScanUp: TurnUp(state); break;
            case kScanDown: TurnDown(state); break;
            case kScanRight: MoveRight(state); break;
            case kScanLeft: MoveLeft(state); break;
            default: continue;
            }
            RedrawSetting(display, state);
        }
    }
}

void RunSettingQuestion(Display& display, ReadingState& state) {
    const int question = static_cast<int>(std::lround(state.SettingQuestion));
    ClearLowerPane(display);
    const float* asked = state.TargetList.data();
    const float target = DrawNewMeasure(display, asked + 1, asked + question, [&display] { return DrawSize(display); });
    state.TargetList.at(question) = target;

    printTexts(display,
               {{15, 2, "Zet met de pijltoetsen de schroefmaat op de volgende maat."},
                {17, 2, "---------------------------------"}},
               true);
    display.printAt(18, 10, "MAAT : ");
    WriteSize(display, target);
    display.printText(" mm.", true);
    printTexts(
        display,
        {{19, 2, "---------------------------------"}, {24, 20, "Staat de schroefmaat goed ? Druk dan op SPATIE."}},
        true);
    display.printAt(1, 10, "Maat : ");
    display.printNumber(state.SettingQuestion, true);

    RunSettingControl(display, state, kSettingPrompt);

    ClearLowerPane(display);
    const float set = SizeSet(state);
    if (target - 0.001f < set && set < target + 0.001f) {
        printTexts(display, {{17, 2, "Dat is goed."}}, true);
        display.printAt(19, 2, "De schroefmaat staat nu inderdaad op : ");
        WriteSize(display, target);
        display.printText(" mm.", true);
        printTexts(display, {{24, 30, "Volgende som ? Druk dan op ENTER."}}, true);
        state.SettingGood += 1;
        PrintScoreLine(display, 5, 10, state.SettingGood, " GOED.", true);
    } else {
        display.printAt(15, 2, "Dat is helaas niet goed. Jij moest de trommel op : ");
        WriteSize(display, target);
        display.printText(" mm. zetten,", true);
        display.printAt(17, 2, "maar jij zette de trommel op : ");
        WriteSize(display, set);
        display.printText(" mm.", true);
        printTexts(display,
                   {{20, 2, "Je had het dus verkeerd. Kijk wat je fout gedaan hebt."},
                    {24, 20, "Volgende som ? Druk dan op ENTER."}},
                   true);
        state.SettingWrong += 1;
        PrintScoreLine(display, 3, 10, state.SettingWrong, " FOUT.", true);
    }
    display.waitForKey(kReturnKey);
}
