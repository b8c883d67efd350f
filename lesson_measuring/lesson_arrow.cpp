#include "lesson_measuring/lesson_arrow.h"

#include "lesson_measuring/checker_tile.h"

void LessonArrow::build() {
    display_.runDrawCommands("BM10,10M+6,+20M+15,-7M10,10");
    display_.floodFill({12, 14}, kCheckerTile, 1);
    display_.runDrawCommands("c1bm20,27m+7,+7m+6,-3m-7,-7");
    display_.floodFill({22, 28}, 1, 1);
    sprite_ = display_.grabImage({10, 10}, {33, 35});
    display_.clearScreen();
}
