#pragma once
#include <SDL.h>

// Watches the size changes the window system reports for the program's window, as they
// arrive, before the program handles them.
class WindowSizeWatch {
public:
    // Counts the changes to any size but this one (0x0: every change).
    explicit WindowSizeWatch(SDL_Point ignoredSize = {0, 0});
    ~WindowSizeWatch();
    WindowSizeWatch(const WindowSizeWatch&) = delete;
    WindowSizeWatch& operator=(const WindowSizeWatch&) = delete;

    int changes() const { return changes_; }
    // The size last reported; 0x0 before any change.
    SDL_Point lastSize() const { return last_; }

private:
    static int onEvent(void* watch, SDL_Event* event);

    SDL_Point ignored_;
    SDL_Point last_{0, 0};
    int changes_ = 0;
};
