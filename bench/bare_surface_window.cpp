/*
 * Redraws one text row in a small picture in memory, scales it into the window surface and sends
 * only its rectangle to the screen. The constructor blackens picture and window once, and later
 * paints leave the borders around the fitted picture alone. The picture is freed here, while the
 * window surface belongs to SDL and goes with the window.
 */
#include "bench/bare_surface_window.h"

#include <cstdint>

#include "bench/bare_desktop_window.h"
#include "display/backend/scaling/picture_fit.h"
#include "display/font.h"

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 200;
constexpr int kTextRows = 25;
constexpr char kPrompt[] = "Druk 1, 2, 3 of 4.";
constexpr int kPromptColumn = 49;
constexpr std::uint32_t kLightGreen = 0xFF55FF55;
}  // namespace

BareSurfaceWindow::BareSurfaceWindow() {
    window_ = OpenBareDesktopWindow();
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (picture_ == nullptr || surface == nullptr) FailWithSdlReason("no surface");
    SDL_FillRect(picture_, nullptr, 0xFF000000);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
}

BareSurfaceWindow::~BareSurfaceWindow() {
    SDL_FreeSurface(picture_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void BareSurfaceWindow::paintRow(int row, bool lit) {
    const SDL_Rect source{0, row * 8, kWidth, 8};
    SDL_FillRect(picture_, &source, 0xFF000000);
    if (lit) {
        auto* pixels = static_cast<std::uint32_t*>(picture_->pixels);
        // The pitch counts bytes, but the pixels are indexed as 32-bit values.
        const int stride = picture_->pitch / 4;
        for (int i = 0; kPrompt[i] != '\0'; ++i) {
            const font::Glyph& glyph = font::glyph(static_cast<unsigned char>(kPrompt[i]));
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (glyph[y] & (0x80 >> x))
                        pixels[(source.y + y) * stride + (kPromptColumn + i) * 8 + x] = kLightGreen;
        }
    }
    // Fetched for each paint, since SDL makes the old surface invalid when the window's size
    // changes.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) FailWithSdlReason("no surface");
    const PixelRect picture = fitPicture(surface->w, surface->h);
    // Both edges round down alike, so neighbouring rows meet without gap or overlap: in a picture
    // 960 high at y 0, row 12 runs from 460 up to 499 and row 13 starts at 499.
    const int top = picture.y + row * picture.height / kTextRows;
    SDL_Rect area{picture.x, top, picture.width, picture.y + (row + 1) * picture.height / kTextRows - top};
    SDL_BlitScaled(picture_, &source, surface, &area);
    SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}
