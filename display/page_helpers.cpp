#include "display/display.h"

void Display::printAt(int row, int column, const std::string& text, bool endLine) {
    moveCursor(row, column);
    printText(text, endLine);
}

void Display::waitForKey(const std::string& key) {
    while (pollKey() != key) {
    }
}

std::string Display::waitForAnyKey() {
    for (;;) {
        std::string key = pollKey();
        if (!key.empty()) return key;
    }
}
