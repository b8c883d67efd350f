#pragma once
#include <SDL.h>

// Starts SDL's video and opens a window covering the desktop as the program's does, on the
// window surface without GL behind it: the start every bare yardstick window shares.
// Throws std::runtime_error with SDL's reason when there is no window to be had.
SDL_Window* OpenBareDesktopWindow();

// Throws std::runtime_error naming what failed and SDL's reason for it.
[[noreturn]] void FailWithSdlReason(const char* what);
