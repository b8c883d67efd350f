#pragma once
#include <vector>

#include "display/backend/frame.h"
#include "display/backend/scaling/pixel_rect.h"

// What a new frame changed in the one on show.
struct FrameUpdate {
    bool newSize = false;          // the frame has another size and replaced the one on show
    std::vector<PixelRect> areas;  // otherwise, the areas that differ; none when it is the same
};

// Brings shown up to frame: replaced whole when the size differs, else only the changed rows
// copied, so a backend scales and sends to the screen only what it is told changed.
FrameUpdate takeFrame(Frame& shown, const Frame& frame);
