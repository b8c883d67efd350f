#include "lesson_names/part_table.h"

#include <array>

namespace {

// In the order of NamesPart.
constexpr std::array<PartSource, 7> kPartTable{{
    {{10, 42}, {160, 85}},   // frame, both rims and the range label
    {{20, 20}, {60, 40}},    // left arm with the anvil
    {{80, 10}, {145, 40}},   // spindle and the left of its housing
    {{120, 10}, {160, 40}},  // housing with the locking screw
    {{150, 15}, {187, 35}},  // sleeve and its scale
    {{188, 10}, {310, 40}},  // thimble
    {{311, 15}, {380, 35}},  // ratchet
}};

}  // namespace

PartSource partSource(NamesPart part) { return kPartTable[static_cast<size_t>(part)]; }

Image grabPart(Display& display, NamesPart part) {
    const PartSource source = partSource(part);
    return display.grabImage(source.topLeft, source.bottomRight);
}
