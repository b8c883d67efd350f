#pragma once
#include <optional>

#include "display/backend/scaling/pixel_rect.h"

// Where the 4:3 picture sits in an output of this size: the largest such rectangle, centred,
// with black bars beside or above it.
PixelRect fitPicture(int outputWidth, int outputHeight);

struct PicturePixel {
    int x = 0;
    int y = 0;
};

// The picture pixel (of a picture pictureWidth x pictureHeight shown in fit) under an output
// point; nothing on the bars.
std::optional<PicturePixel> picturePixelAt(const PixelRect& fit, int pictureWidth, int pictureHeight, int outputX,
                                           int outputY);
