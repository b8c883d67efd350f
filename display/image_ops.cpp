/*
 * Copies pixel blocks from the screen into an Image and back, combining them with what is there if
 * asked. Both methods check the mode and the block's corners before touching pixels, so a throw
 * leaves the screen unchanged.
 */
#include <algorithm>
#include <cmath>

#include "display/display.h"

Image Display::grabImage(Point a, Point b) {
    if (!screen_.isGraphics()) throw DisplayError("grabImage needs a graphics mode");
    // The corners may come in any order.
    const int x0 = std::min(pixelOf(a.x), pixelOf(b.x));
    const int x1 = std::max(pixelOf(a.x), pixelOf(b.x));
    const int y0 = std::min(pixelOf(a.y), pixelOf(b.y));
    const int y1 = std::max(pixelOf(a.y), pixelOf(b.y));
    // Two opposite corners are enough: if both are on the screen, so is everything between.
    if (!screen_.onScreen(x0, y0) || !screen_.onScreen(x1, y1)) throw DisplayError("grabImage off the screen");
    Image image;
    // Both corners count: x from 10 to 10 is one pixel wide.
    image.width = x1 - x0 + 1;
    image.height = y1 - y0 + 1;
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) image.pixels.push_back(screen_.pixel(x, y));
    return image;
}

void Display::putImage(Point topLeft, const Image& image, PutAction action) {
    if (!screen_.isGraphics()) throw DisplayError("putImage needs a graphics mode");
    const int x0 = pixelOf(topLeft.x);
    const int y0 = pixelOf(topLeft.y);
    // An empty image draws nothing and leaves currentPoint_ alone. It must return here, because a
    // width of 0 would put the far corner left of x0.
    if (image.width <= 0 || image.height <= 0) return;
    if (!screen_.onScreen(x0, y0) || !screen_.onScreen(x0 + image.width - 1, y0 + image.height - 1))
        throw DisplayError("putImage off the screen");
    const auto mask = static_cast<std::uint8_t>(screen_.maxColour());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Drops colour bits that this mode lacks: with a mask of 1, a pixel of colour 2
            // becomes 0. The image must hold width times height pixels.
            const std::uint8_t source = image.pixels[static_cast<size_t>(y) * image.width + x] & mask;
            const std::uint8_t here = screen_.pixel(x0 + x, y0 + y);
            std::uint8_t result = source;
            switch (action) {
            case PutAction::Copy: break;
            // The complement sets high bits too, so it is masked again: with mask 3, 2 becomes 1.
            case PutAction::InvertedCopy: result = static_cast<std::uint8_t>(~source & mask); break;
            case PutAction::And: result = source & here; break;
            // Putting the same image twice restores the screen: 3 with 1 gives 2, then 3 again.
            case PutAction::Xor: result = source ^ here; break;
            }
            screen_.setPixel(x0 + x, y0 + y, result);
        }
    currentPoint_ = topLeft;
}
