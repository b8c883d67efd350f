/*
 * Turns SDL keyboard input into key texts by two routes: a key press is matched by its key code,
 * while typed text is split into characters and filtered one by one.
 */
#include "display/backend/sdl/sdl_keys.h"

#include "display/backend/key_texts.h"
#include "display/backend/utf8_text.h"

namespace {

// The scan character of an extended key, 0 for any other key.
char scanCharacter(const SDL_Keysym& key) {
    // Counts on SDL numbering F1 to F10 consecutively: F3 gives kScanF1 + 2. F11 and F12 fall
    // through to 0.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return static_cast<char>(kScanF1 + (key.sym - SDLK_F1));
    switch (key.sym) {
    case SDLK_UP: return kScanUp;
    case SDLK_DOWN: return kScanDown;
    case SDLK_LEFT: return kScanLeft;
    case SDLK_RIGHT: return kScanRight;
    case SDLK_HOME: return kScanHome;
    case SDLK_END: return kScanEnd;
    case SDLK_PAGEUP: return kScanPageUp;
    case SDLK_PAGEDOWN: return kScanPageDown;
    case SDLK_INSERT: return kScanInsert;
    case SDLK_DELETE: return kScanDelete;
    default: break;
    }
    // Without Num Lock the keypad is a second set of cursor keys, as on the PC keyboard.
    if (key.mod & KMOD_NUM) return 0;
    // Reached only with Num Lock off; keypad 5 has no cursor meaning and gives 0.
    switch (key.sym) {
    case SDLK_KP_8: return kScanUp;
    case SDLK_KP_2: return kScanDown;
    case SDLK_KP_4: return kScanLeft;
    case SDLK_KP_6: return kScanRight;
    case SDLK_KP_7: return kScanHome;
    case SDLK_KP_1: return kScanEnd;
    case SDLK_KP_9: return kScanPageUp;
    case SDLK_KP_3: return kScanPageDown;
    case SDLK_KP_0: return kScanInsert;
    case SDLK_KP_PERIOD: return kScanDelete;
    default: return 0;
    }
}

}  // namespace

std::optional<std::string> pressedKeyText(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kReturnKey;
    case SDLK_BACKSPACE: return kBackspaceKey;
    case SDLK_TAB: return kTabKey;
    case SDLK_ESCAPE: return kEscapeKey;
    default: break;
    }
    // Zero means no scan character, so it also serves as the false case here.
    if (const char scan = scanCharacter(key)) return extendedKey(scan);
    return std::nullopt;
}

std::vector<std::string> typedKeyTexts(const char* utf8) {
    std::vector<std::string> keys;
    // utf8 must not be null; an empty text gives no keys.
    const std::string text = utf8;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // NextCharacter advances at, so the loop needs no step of its own, and at - start is the
        // character's length in bytes: 2 for "é".
        if (IsTypedCharacter(NextCharacter(text, at))) keys.push_back(text.substr(start, at - start));
    }
    return keys;
}
