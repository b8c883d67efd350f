/*
 * Prints a tally before its label, and holds each step of a slide or turn for 0.03 seconds.
 */
#include "lesson_reading/reading_page.h"

void PrintScoreLine(Display& display, int row, int column, float count, const std::string& label, bool endLine) {
    display.moveCursor(row, column);
    display.printNumber(count);
    display.printText(label, endLine);
}

void Pause50(Display& display) { display.waitSeconds(0.03); }
