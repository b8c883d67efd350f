#include "display/backend/sdl/sdl_keys.h"

namespace {

// The scan character of an extended key, 0 for any other key.
char scanCharacter(const SDL_Keysym& key) {
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return static_cast<char>(';' + (key.sym - SDLK_F1));
    switch (key.sym) {
    case SDLK_UP: return 'H';
    case SDLK_DOWN: return 'P';
    case SDLK_LEFT: return 'K';
    case SDLK_RIGHT: return 'M';
    case SDLK_HOME: return 'G';
    case SDLK_END: return 'O';
    case SDLK_PAGEUP: return 'I';
    case SDLK_PAGEDOWN: return 'Q';
    case SDLK_INSERT: return 'R';
    case SDLK_DELETE: return 'S';
    default: break;
    }
    // Without Num Lock the keypad is a second set of cursor keys, as on the PC keyboard.
    if (key.mod & KMOD_NUM) return 0;
    switch (key.sym) {
    case SDLK_KP_8: return 'H';
    case SDLK_KP_2: return 'P';
    case SDLK_KP_4: return 'K';
    case SDLK_KP_6: return 'M';
    case SDLK_KP_7: return 'G';
    case SDLK_KP_1: return 'O';
    case SDLK_KP_9: return 'I';
    case SDLK_KP_3: return 'Q';
    case SDLK_KP_0: return 'R';
    case SDLK_KP_PERIOD: return 'S';
    default: return 0;
    }
}

}  // namespace

std::optional<std::string> pressedKeyText(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return std::string("\r");
    case SDLK_BACKSPACE: return std::string("\b");
    case SDLK_TAB: return std::string("\t");
    case SDLK_ESCAPE: return std::string("\x1b");
    default: break;
    }
    if (const char scan = scanCharacter(key)) return std::string{'\0', scan};
    return std::nullopt;
}

std::vector<std::string> typedKeyTexts(const char* utf8) {
    std::vector<std::string> keys;
    for (const char* p = utf8; *p != '\0'; ++p)
        if (*p >= ' ' && *p <= '~') keys.emplace_back(1, *p);
    return keys;
}
