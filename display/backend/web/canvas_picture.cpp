/*
 * Keeps the page's canvas in step with the latest frame, scaling into a staging buffer that
 * JavaScript then reads. Both a new frame and a new canvas size go through fit(), which replaces
 * the scaler when either size has changed and so forces a full redraw.
 */
#include "display/backend/web/canvas_picture.h"

#include <emscripten.h>

#include "display/backend/scaling/frame_update.h"
#include "display/backend/web/page_calls.h"

namespace {

// ImageData's order: R, G, B, A in memory, so an opaque little-endian pixel is ABGR.
constexpr PixelLayout kCanvasLayout{0, 8, 16, 0xFF000000u};

}  // namespace

EM_JS(int, webCanvasWidth, (), { return schroefmaat.webPage.canvasWidth; });
EM_JS(int, webCanvasHeight, (), { return schroefmaat.webPage.canvasHeight; });
EM_JS(void, webCanvasResize, (int width, int height), { schroefmaat.webPage.resizeCanvas(width, height); });

// The subarray is a view of the heap, not a copy, and the next paint reuses that memory. Its
// length assumes rows packed without gaps.
EM_JS(void, webCanvasPut, (const std::uint8_t* rgba, int x, int y, int width, int height),
      { schroefmaat.webPage.put(HEAPU8.subarray(rgba, rgba + width * height * 4), x, y, width, height); });

EM_JS(void, webPictureShown, (const std::uint8_t* rgba, int width, int height),
      { schroefmaat.webPage.shown(rgba, width, height); });

void CanvasPicture::show(const Frame& frame) {
    const FrameUpdate update = takeFrame(shown_, frame);
    if (!update.newSize && update.areas.empty()) return;
    // With a picture on show, fit() returns false only if scaler_ is set, so the loop below can
    // use it.
    if (update.newSize || fit()) {
        redraw();
        return;
    }
    for (const PixelRect& area : update.areas) {
        const PixelRect output = scaler_->outputArea(area);
        if (!output.empty()) paint(output);
    }
    webPictureShown(shown_.rgba.data(), shown_.width, shown_.height);
}

void CanvasPicture::refit() {
    if (fit()) redraw();
}

bool CanvasPicture::fit() {
    const int width = webCanvasWidth();
    const int height = webCanvasHeight();
    // Without a scaler this holds only before the first frame; a frame on a zero-sized canvas
    // therefore makes fit() return true every time.
    const bool sameSource = scaler_ ? scaler_->scales(shown_) : shown_.width == 0;
    if (width == canvasWidth_ && height == canvasHeight_ && sameSource) return false;
    canvasWidth_ = width;
    canvasHeight_ = height;
    webCanvasResize(width, height);
    scaler_.reset();
    if (shown_.width > 0 && width > 0 && height > 0) scaler_.emplace(shown_.width, shown_.height, width, height);
    return true;
}

void CanvasPicture::redraw() {
    fit();
    // A canvas without area has no scaler; the page is still told of the frame.
    if (scaler_) paint(PixelRect{0, 0, canvasWidth_, canvasHeight_});
    webPictureShown(shown_.rgba.data(), shown_.width, shown_.height);
}

void CanvasPicture::paint(const PixelRect& area) {
    const std::size_t bytes = static_cast<std::size_t>(area.width) * area.height * 4;
    // The buffer only grows: after a 100x50 area (20000 bytes), smaller ones reuse it.
    if (bytes > stagingBytes_) {
        staging_.reset(new std::uint8_t[bytes]);
        stagingBytes_ = bytes;
    }
    scaler_->scale(shown_, area, staging_.get(), area.width * 4, kCanvasLayout);
    webCanvasPut(staging_.get(), area.x, area.y, area.width, area.height);
}
