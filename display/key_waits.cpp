/*
 * Both waits loop without sleeping, because pollInput idles and presents; a wheel turn alone ends
 * neither.
 */
#include "display/display.h"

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
