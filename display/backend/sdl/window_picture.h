#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "display/backend/frame.h"
#include "display/backend/scaling/picture_fit.h"
#include "display/backend/scaling/picture_scaler.h"
#include "display/backend/scaling/pixel_rect.h"

// The picture in the window's surface, 4:3 and letterboxed. Scaling and sending to the
// screen cover only what changed: a present costs little even where the screen is drawn
// by the processor alone. A window past a sane size (beyond 8K) is not drawn in, so its
// memory stays bounded: the window keeps its last picture until it is smaller again.
class WindowPicture {
public:
    explicit WindowPicture(SDL_Window* window) : window_(window) {}

    // Shows a finished frame (any size); redraws only the areas that differ from the last.
    // Throws std::runtime_error with SDL's reason when the window cannot be drawn in.
    void show(const Frame& frame);

    // Draws the whole window again: after an expose, a resize or a full-screen toggle.
    void redraw();

    // The pixel of the frame on show under a point of the window; nothing on the bars.
    std::optional<PicturePixel> pixelAt(int windowX, int windowY) const;

private:
    // Whether the window's size is one we draw in.
    bool drawable() const;
    // Gives up the surface and what was made for it.
    void letGo();
    // Fetches the window surface; true when it or the picture size changed, so that the
    // scaler is new and the whole window must be drawn.
    bool fit();
    // Scales one area of the picture (output coordinates) into the surface.
    void paint(const PixelRect& outputArea);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    Uint32 surfaceFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    SDL_Rect pictureRect_{};
    std::optional<PictureScaler> scaler_;
    PixelLayout layout_;
    bool direct_ = false;  // whether the scaler writes straight into the surface
    std::vector<std::uint32_t> staging_;
    Frame shown_;
};
