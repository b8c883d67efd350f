#pragma once
#include <string>
#include <vector>

#include "display/backend/key_texts.h"

// A key of the page's key events (its KeyboardEvent.key) and the key text it gives. Printable
// ASCII characters are their own texts and are not listed. Without Num Lock the browser
// already reports the keypad as cursor keys. Tab is not listed either: no lesson uses it, and
// on the page it moves between the picture and the controls.
struct WebKeyName {
    const char* name;
    std::string text;
};

inline std::vector<WebKeyName> WebKeyNames() {
    std::vector<WebKeyName> names = {
        {"Enter", kReturnKey},
        {"Backspace", kBackspaceKey},
        {"Escape", kEscapeKey},
        {"ArrowUp", kUpKey},
        {"ArrowDown", kDownKey},
        {"ArrowLeft", kLeftKey},
        {"ArrowRight", kRightKey},
        {"Home", kHomeKey},
        {"End", extendedKey(kScanEnd)},
        {"PageUp", extendedKey(kScanPageUp)},
        {"PageDown", extendedKey(kScanPageDown)},
        {"Insert", extendedKey(kScanInsert)},
        {"Delete", extendedKey(kScanDelete)},
    };
    static const char* const kFunctionKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
    for (int i = 0; i < 10; ++i) names.push_back({kFunctionKeys[i], extendedKey(static_cast<char>(kScanF1 + i))});
    return names;
}
