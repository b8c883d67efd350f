#pragma once
#include "display/display.h"

// The stepped shaft that stands on the pupil's table, with its dash-dot centre line, and
// the dimension mark (MeasureMark) that shows which diameter to measure next.
class ShaftFigure {
public:
    explicit ShaftFigure(Display& display) : display_(display) {}

    // Draws the centre line and the ten segments on the cleared 640x200 screen.
    void draw();

    // ShaftImage: the unmarked shaft, captured once and put back before every measure so
    // that only one mark is ever visible.
    void captureImage();
    void restoreImage();

    // Marks the diameter of the next segment; measure k always marks segment k.
    void drawNextMark();

private:
    Display& display_;
    Image ShaftImage;
    int marksDrawn_ = 0;
};
