/*
 * Compares the pressed row with choiceRows in order; a press elsewhere gives "", like an empty
 * poll.
 */
#include "display/menu_choice.h"

std::string menuKey(const Input& input, const std::vector<int>& choiceRows) {
    if (!input.press) return input.key;
    char digit = '1';
    for (int row : choiceRows) {
        if (input.press->row() == row) return std::string(1, digit);
        ++digit;
    }
    return "";
}
