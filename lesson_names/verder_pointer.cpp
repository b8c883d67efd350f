#include "lesson_names/verder_pointer.h"

#include "display/colours.h"
#include "display/keys.h"

namespace {

// Each limit is tested before the step, so the tip ends on 516-606 and 95-180.
// A press counts on the whole drawn button: its outline and the bevel 8 right and 3 below.
constexpr ArrowBox buttonOf(const HitBox& outline, std::string_view name) {
    return {outline, wholePixels(Point{outline.left, outline.top}, Point{outline.right + 8, outline.bottom + 3}), name};
}
const ArrowField kPointerField{
    {10, 5, 95, 180, 600, 520}, SteeringKeys::CursorKeys, {buttonOf(kVerderBox, "VERDER"), buttonOf(kHelpBox, "HELP")}};
enum PointerBox { kVerder, kHelp };
constexpr Point kStart{596, 95};

constexpr Point kHelpAreaTopLeft{401, 1};
constexpr Point kHelpAreaBottomRight{638, 89};
constexpr double kReminderSeconds = 0.2;

void showReminder(Display& display) {
    display.printAt(4, 60, "Pijl beter");
    display.printAt(6, 60, "plaatsen !");
    display.waitSeconds(kReminderSeconds);
}

}  // namespace

void WaitForVerder(Display& display, const Image& arrowImage, int helpNumber, const HelpPagePrinter& showHelpPage) {
    Point tip = kStart;
    steerArrow(display, arrowImage, tip, kPointerField, [&](int box) {
        if (box == kVerder) return true;
        if (box == kHelp) {
            showHelpPage(helpNumber);
            display.waitForKey(kSpaceKey);
        } else {
            showReminder(display);
        }
        display.fillBox(kHelpAreaTopLeft, kHelpAreaBottomRight, kHiResBlack);
        return false;
    });
}
