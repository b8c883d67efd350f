#pragma once
#include <SDL.h>

// Gives the window the program's icon (title bar, task switcher); nothing when SDL cannot.
void setWindowIcon(SDL_Window* window);
