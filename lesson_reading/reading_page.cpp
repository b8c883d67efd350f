#include "lesson_reading/reading_page.h"

void PrintAt(Display& display, int row, int column, const std::string& text) {
    display.moveCursor(row, column);
    display.printText(text);
}

void PrintLines(Display& display, int column, std::initializer_list<PageLine> lines) {
    for (const PageLine& line : lines) PrintAt(display, line.row, column, line.text);
}

void PrintScoreLine(Display& display, int row, int column, float count, const std::string& label) {
    display.moveCursor(row, column);
    display.printNumber(count);
    display.printText(label);
}

void WaitForKey(Display& display, const std::string& key) {
    while (display.pollKey() != key) {
    }
}

void Pause50(Display& display) { display.waitSeconds(0.03); }
