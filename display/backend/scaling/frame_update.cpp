/*
 * Keeps shown equal to the latest frame and reports the difference, which has to be worked out
 * before the copy erases it.
 */
#include "display/backend/scaling/frame_update.h"

#include <algorithm>
#include <cstddef>

#include "display/backend/scaling/changed_areas.h"

FrameUpdate takeFrame(Frame& shown, const Frame& frame) {
    // Settled first, because changedAreas throws when the sizes differ.
    if (frame.width != shown.width || frame.height != shown.height) {
        shown = frame;
        return FrameUpdate{true, {}};
    }
    FrameUpdate update{false, changedAreas(shown, frame)};
    // Only the changed rows differ, so only they are copied.
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 4;
    // Rows lie back to back in rgba, so one full-width copy covers an area.
    for (const PixelRect& area : update.areas)
        std::copy_n(frame.rgba.begin() + static_cast<std::ptrdiff_t>(area.y * rowBytes), area.height * rowBytes,
                    shown.rgba.begin() + static_cast<std::ptrdiff_t>(area.y * rowBytes));
    return update;
}
