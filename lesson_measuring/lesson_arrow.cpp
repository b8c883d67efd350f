#include "lesson_measuring/lesson_arrow.h"

#include <string>

#include "display/keys.h"
#include "lesson_measuring/checker_tile.h"

void LessonArrow::build() {
    display_.runDrawCommands("BM10,10M+6,+20M+15,-7M10,10");
    display_.floodFill({12, 14}, kCheckerTile, 1);
    display_.runDrawCommands("c1bm20,27m+7,+7m+6,-3m-7,-7");
    display_.floodFill({22, 28}, 1, 1);
    sprite_ = display_.grabImage({10, 10}, {33, 35});
    display_.clearScreen();
}

void LessonArrow::steer(const ArrowSteps& steps, const std::function<bool()>& onSpace) {
    float drawnX = x;
    float drawnY = y;
    xorAt(drawnX, drawnY);
    for (;;) {
        const std::string key = display_.pollKey();
        if (key == kSpaceKey && onSpace()) break;
        if (!key.empty()) move(key.back(), steps);
        if (x != drawnX || y != drawnY) {
            xorAt(drawnX, drawnY);
            xorAt(x, y);
            drawnX = x;
            drawnY = y;
        }
    }
    xorAt(drawnX, drawnY);
}

void LessonArrow::move(char direction, const ArrowSteps& steps) {
    switch (direction) {
    case 'H':
        if (y > steps.upWhileAbove) y -= steps.stepY;
        break;
    case 'P':
        if (y < steps.downWhileBelow) y += steps.stepY;
        break;
    case 'M':
        if (x < steps.rightWhileBelow) x += steps.stepX;
        break;
    case 'K':
        if (x > steps.leftWhileAbove) x -= steps.stepX;
        break;
    default:
        break;
    }
}

void LessonArrow::xorAt(float atX, float atY) {
    display_.putImage({atX, atY}, sprite_, PutAction::Xor);
}
