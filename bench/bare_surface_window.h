#pragma once
#include <SDL.h>

// The least an SDL program does to change a little of its picture, drawn as the program's
// window is: a window covering the desktop, its surface painted by the processor, and only
// the changed rectangle sent to the screen. The yardstick for the program's blinking and
// for its answer to a key.
class BareSurfaceWindow {
public:
    // Throws std::runtime_error with SDL's reason when there is no window to be had.
    BareSurfaceWindow();
    ~BareSurfaceWindow();
    BareSurfaceWindow(const BareSurfaceWindow&) = delete;
    BareSurfaceWindow& operator=(const BareSurfaceWindow&) = delete;

    // Paints one of the 25 text rows of a 4:3 picture, lit or dark, and sends only that row.
    void paintRow(int row, bool lit);

private:
    SDL_Window* window_ = nullptr;
};
