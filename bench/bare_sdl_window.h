#pragma once
#include <SDL.h>

#include "display/backend/frame.h"

// The least an SDL program does to show pictures: a window covering the desktop as the
// program's does, SDL's software renderer and one streaming texture. The yardstick for the
// program's own window.
class BareSdlWindow {
public:
    // Throws std::runtime_error with SDL's reason when there is no window to be had.
    BareSdlWindow();
    ~BareSdlWindow();
    BareSdlWindow(const BareSdlWindow&) = delete;
    BareSdlWindow& operator=(const BareSdlWindow&) = delete;

    // Uploads the whole frame, stretches it over the window and presents it.
    void present(const Frame& frame);

    // Handles events as they come for this long, sleeping in between.
    void waitForEvents(double seconds);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};
