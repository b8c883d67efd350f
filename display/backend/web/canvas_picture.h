#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "display/backend/frame.h"
#include "display/backend/scaling/picture_scaler.h"
#include "display/backend/scaling/pixel_rect.h"

// The picture on the page's canvas, scaled by our own scaler to the canvas's size in device
// pixels (the page makes the canvas the largest 4:3 area that fits): every picture pixel
// is equally wide and every row equally tall, at any size. Only what changed is scaled and
// sent to the canvas.
class CanvasPicture {
public:
    // Shows a finished frame (any size); redraws only the areas that differ from the last.
    void show(const Frame& frame);

    // Draws the whole picture again when the page gave the canvas a new size.
    void refit();

    // The size of the frame on show (0 before the first).
    int pictureWidth() const { return shown_.width; }
    int pictureHeight() const { return shown_.height; }

private:
    // Takes the canvas size the page asks for; true when it or the picture size changed,
    // so that the scaler is new and the whole picture must be drawn.
    bool fit();
    void redraw();
    // Scales one area of the picture (canvas coordinates) and puts it on the canvas.
    void paint(const PixelRect& outputArea);

    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    std::optional<PictureScaler> scaler_;
    // The scaled area on its way to the canvas: never cleared, as the scaler fills it whole.
    std::unique_ptr<std::uint8_t[]> staging_;
    std::size_t stagingBytes_ = 0;
    Frame shown_;
};
