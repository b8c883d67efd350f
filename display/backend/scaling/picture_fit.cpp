/*
 * Places the 4:3 picture in an output and maps output points back to picture pixels through that
 * same rectangle.
 */
#include "display/backend/scaling/picture_fit.h"

PixelRect fitPicture(int outputWidth, int outputHeight) {
    // For 1920x1080, 5760 >= 4320, so the height limits: the picture is 1440x1080 at x 240.
    const bool wide = outputWidth * 3 >= outputHeight * 4;
    const int width = wide ? outputHeight * 4 / 3 : outputWidth;
    const int height = wide ? outputHeight : outputWidth * 3 / 4;
    return PixelRect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

std::optional<PicturePixel> picturePixelAt(const PixelRect& fit, int pictureWidth, int pictureHeight, int outputX,
                                           int outputY) {
    const int dx = outputX - fit.x;
    const int dy = outputY - fit.y;
    // The empty test also keeps the divisions below from dividing by zero.
    if (fit.empty() || dx < 0 || dy < 0 || dx >= fit.width || dy >= fit.height) return std::nullopt;
    // Whole-number arithmetic: the last output column maps to the last picture column.
    return PicturePixel{static_cast<int>(static_cast<long long>(dx) * pictureWidth / fit.width),
                        static_cast<int>(static_cast<long long>(dy) * pictureHeight / fit.height)};
}
