#pragma once
#include "display/display.h"

// The seven parts of the instrument that lesson 1 names.
enum class NamesPart {
    Beugel,
    VasteMeetstift,
    VerstelbareMeetstift,
    Vastzetschroef,
    Huls,
    Trommel,
    Gevoelsknop,
};

// The rectangle of the figure that shows a part, both corners included.
struct PartSource {
    Point topLeft;
    Point bottomRight;
};

PartSource partSource(NamesPart part);

// Copies a part out of the figure, which must be on the screen untouched.
Image grabPart(Display& display, NamesPart part);
