/*
 * Paints the letter-coded icon rows into a temporary 32x32 RGBA surface and hands that to SDL as
 * the window's icon.
 */
#include "display/backend/sdl/window_icon.h"

#include "display/backend/sdl/window_icon_pixels.h"

void setWindowIcon(SDL_Window* window) {
    constexpr int kSize = 32;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    auto* pixels = static_cast<Uint8*>(icon->pixels);
    for (int y = 0; y < kSize; ++y) {
        // Rows are stepped by pitch, which may exceed 32 * 4 bytes.
        Uint8* out = pixels + y * icon->pitch;
        for (int x = 0; x < kSize; ++x, out += 4) {
            const char letter = kWindowIconRows[y][x];
            const std::uint32_t colour = letter == '.' ? 0 : kWindowIconPalette[letter - 'a'];
            out[0] = static_cast<Uint8>(colour >> 16);
            out[1] = static_cast<Uint8>(colour >> 8);
            out[2] = static_cast<Uint8>(colour);
            out[3] = letter == '.' ? 0 : 255;
        }
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
}
