#pragma once
#include <SDL.h>

// The least an SDL program does to change a little of its picture, drawn as the program's
// window is: a picture of 640x200 at its own resolution, one row of it scaled by SDL into
// a window covering the desktop, and only that row sent to the screen. The yardstick for
// the program's blinking and for its answer to a key.
class BareSurfaceWindow {
public:
    // Throws std::runtime_error with SDL's reason when there is no window to be had.
    BareSurfaceWindow();
    ~BareSurfaceWindow();
    BareSurfaceWindow(const BareSurfaceWindow&) = delete;
    BareSurfaceWindow& operator=(const BareSurfaceWindow&) = delete;

    // Draws one of the 25 text rows, the menu's prompt on it or empty, and shows only it.
    void paintRow(int row, bool lit);

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* picture_ = nullptr;
};
