/*
 * Positions and prints text, and waits for the user by polling in a loop; a press ends either
 * wait, whatever key was asked for.
 */
#include "display/display.h"

void Display::printAt(int row, int column, const std::string& text, bool endLine) {
    moveCursor(row, column);
    printText(text, endLine);
}

void Display::waitForKey(const std::string& key) {
    for (;;) {
        const Input input = pollInput();
        if (input.key == key || input.press) return;
    }
}

std::string Display::waitForAnyKey() {
    for (;;) {
        Input input = pollInput();
        if (!input.key.empty() || input.press) return input.key;
    }
}
