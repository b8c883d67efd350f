#include "display/arrow_pointer.h"

#include <string>

#include "display/keys.h"

namespace {

constexpr int kStartX = 596;
constexpr int kStartY = 95;
constexpr int kStepX = 10;
constexpr int kStepY = 5;
// Each limit is tested before the step, so the tip ends on 516-606 and 95-180.
constexpr int kMinX = 520;
constexpr int kMaxX = 600;
constexpr int kMinY = 95;
constexpr int kMaxY = 180;

constexpr Point kHelpAreaTopLeft{401, 1};
constexpr Point kHelpAreaBottomRight{638, 89};
constexpr double kReminderSeconds = 0.2;

void showReminder(Display& display) {
    display.printAt(4, 60, "Pijl beter");
    display.printAt(6, 60, "plaatsen !");
    display.waitSeconds(kReminderSeconds);
}

// The tip after one extended key; keys at a limit, and other keys, leave it.
void step(char scan, int& x, int& y) {
    switch (scan) {
        case 'H':
            if (y > kMinY) y -= kStepY;
            break;
        case 'P':
            if (y < kMaxY) y += kStepY;
            break;
        case 'K':
            if (x > kMinX) x -= kStepX;
            break;
        case 'M':
            if (x < kMaxX) x += kStepX;
            break;
        default:
            break;
    }
}

}  // namespace

void WaitForVerder(Display& display, const Image& arrowImage, int helpNumber,
                   const HelpPagePrinter& showHelpPage) {
    int x = kStartX;
    int y = kStartY;
    Point drawnAt{static_cast<double>(x), static_cast<double>(y)};
    display.putImage(drawnAt, arrowImage, PutAction::Xor);
    for (;;) {
        const std::string key = display.pollKey();
        if (key != kSpaceKey) {
            if (key.size() < 2) continue;
            step(key[1], x, y);
            // Redrawn even when the tip did not move: XOR twice leaves the same picture.
            display.putImage(drawnAt, arrowImage, PutAction::Xor);
            drawnAt = Point{static_cast<double>(x), static_cast<double>(y)};
            display.putImage(drawnAt, arrowImage, PutAction::Xor);
            continue;
        }
        if (kVerderBox.contains(x, y)) {
            display.putImage(drawnAt, arrowImage, PutAction::Xor);
            return;
        }
        if (kHelpBox.contains(x, y)) {
            showHelpPage(helpNumber);
            display.waitForKey(kSpaceKey);
        } else {
            showReminder(display);
        }
        display.fillBox(kHelpAreaTopLeft, kHelpAreaBottomRight, 0);
    }
}
