#include "lesson_names/names_screen.h"

#include <array>

#include "display/colours.h"
#include "display/placed_text.h"
#include "lesson_names/verder_pointer.h"

namespace {

constexpr const char* kArrowCommands = "bm10,10d10r1u10r1d10r1u10r18d1l19m40,25u1m11,10";
constexpr Point kArrowTopLeft{10, 10};
constexpr Point kArrowBottomRight{40, 25};

struct FigureArc {
    Point centre;
    double radius;
    double start;
    double end;
};

// Inner rim of the U-shaped frame, then its outer rim; both pairs end on the arms' bottoms.
constexpr std::array<FigureArc, 4> kFrameArcs{{
    {{86, 35}, 44, 3.65, 5.8},
    {{86, 35}, 50, 3.65, 5.8},
    {{86, 50}, 62, 2.96, 0.2},
    {{86, 50}, 68, 2.98, 0.17},
}};

constexpr std::array<const char*, 4> kFigureCommands{{
    // left arm with the anvil
    "bm18,45r29u23r4d6l4u7l12m-2,+9m-6,+9m-8,+5",
    // spindle, its housing and the sleeve edges
    "bm154,45l29u10nr34u13l44d6r44u13r34d1nr28d18nr28d3m-4,4m-1,5",
    // thimble with its ticks, knurled part, ratchet neck and knob
    "bm188,14nm+18,-2d1nr14d2nr6d2nr6d2nr6d2nr6d2nr14d2nr6d2nr6d2nr6d2nr6d2nr14d1m+18,+2nu26r50nu26"
    "d1r54u20r8nd12r5nd12r14nd12u1r24d14l24u1l27u20l54d1l50",
    // sleeve scale: datum line with millimetre ticks above and half-millimetre ticks below
    "bm163,25nu3r1nd2r1nu2r1nd2r1nu2r1nd2r1nu2r1nd2r1nu2r1nd2r1nu3r1nd2r1nu2r1nd2r1nu2r1nd2r1nu2r1"
    "nd2r1nu2r1nd2r1nu3r1nd2r1nu2r1nd2r1nu2",
}};

struct Button {
    HitBox outline;
    Point fillStart;
    Point fieldTopLeft;
    Point fieldBottomRight;
    PlacedText label;
    const char* bevel;
};

const std::array<Button, 2> kButtons{{
    {kVerderBox, {530, 120}, {530, 111}, {590, 120}, {15, 68, "VERDER"}, "BM614,110M+8,+3D20NM-8,-3L89M-8,-3"},
    {kHelpBox, {530, 160}, {530, 151}, {572, 160}, {20, 68, "HELP"}, "BM614,150M+8,+3D20NM-8,-3L89M-8,-3"},
}};

const Tile kRim{170, 255};
const Tile kChecker{170, 85};
const Tile kStripes{170};
const Tile kKnurl{204, 0, 51, 0};
const Tile kSolid{255};

const std::vector<FigureFill> kFigureFills{
    {{85, 54}, kRim},       // inner rim band
    {{97, 77}, kRim},       // outer rim band
    {{40, 40}, kChecker},   // left arm
    {{130, 37}, kStripes},  // lower spindle housing
    {{130, 32}, kChecker},  // upper spindle housing, around the locking screw
    {{49, 25}, kSolid},     // anvil
    {{90, 25}, kSolid},     // spindle
    {{224, 25}, kChecker},  // thimble body
    {{314, 25}, kChecker},  // ratchet neck, left
    {{326, 25}, kChecker},  // ratchet neck, right
    {{340, 22}, kKnurl},    // ratchet knob
    {{280, 22}, kKnurl},    // knurled part of the thimble
};

Image drawArrowImage(Display& display) {
    // Drawn on a black screen, or the capture would take in whatever was there.
    display.clearScreen();
    display.runDrawCommands(kArrowCommands);
    Image arrow = display.grabImage(kArrowTopLeft, kArrowBottomRight);
    display.clearScreen();
    return arrow;
}

void drawFigureOutlines(Display& display) {
    for (const FigureArc& arc : kFrameArcs) display.drawArc(arc.centre, arc.radius, kHiResWhite, arc.start, arc.end);
    for (const char* commands : kFigureCommands) display.runDrawCommands(commands);

    // Sleeve numerals 0 and 10.
    display.drawArc({163, 19}, 2, kHiResWhite);
    display.drawArc({184, 19}, 2, kHiResWhite);
    display.drawLine({180, 18}, {180, 20}, kHiResWhite);
    display.drawLine({179, 18}, {179, 20}, kHiResWhite);

    // Locking screw: head, slot, lever and the collar around them.
    display.drawArc({142, 25}, 4, kHiResWhite);
    display.drawLine({140, 26}, {144, 24}, kHiResWhite);
    display.runDrawCommands("bm138,26m+8,+10m+6,-2m-8,-10");
    display.drawArc({142, 25}, 10, kHiResWhite);
}

void drawScreenLines(Display& display) {
    display.drawLine({400, 0}, {400, 90}, kHiResWhite);
    display.drawLine({0, 90}, {640, 90}, kHiResWhite);
    display.drawBox({0, 0}, {639, 199}, kHiResWhite);
    // No bottom edge under the text area and the prompt row.
    display.drawLine({0, 199}, {500, 199}, kHiResBlack);
}

void drawButtonPanel(Display& display) {
    display.fillBox({500, 90}, {639, 199}, kHiResWhite);
    display.fillBox({504, 92}, {634, 197}, kHiResBlack);
    for (const Button& button : kButtons)
        display.drawBox({button.outline.left, button.outline.top}, {button.outline.right, button.outline.bottom},
                        kHiResWhite);
    display.drawLine({0, 186}, {500, 186}, kHiResWhite);
    for (const Button& button : kButtons) {
        display.floodFill(button.fillStart, kHiResWhite, kHiResWhite);
        display.fillBox(button.fieldTopLeft, button.fieldBottomRight, kHiResBlack);
    }
    for (const Button& button : kButtons) display.printAt(button.label.row, button.label.column, button.label.text);
}

}  // namespace

Image drawNamesOutlines(Display& display) {
    Image arrow = drawArrowImage(display);
    drawFigureOutlines(display);
    drawScreenLines(display);
    drawButtonPanel(display);
    return arrow;
}

const std::vector<FigureFill>& figureFills() { return kFigureFills; }

void finishNamesScreen(Display& display) {
    for (const Button& button : kButtons) display.runDrawCommands(button.bevel);
    display.printAt(9, 8, "0-25 mm");
}

Image BuildNamesScreen(Display& display) {
    Image arrow = drawNamesOutlines(display);
    for (const FigureFill& fill : figureFills()) display.floodFill(fill.start, fill.pattern, kHiResWhite);
    finishNamesScreen(display);
    return arrow;
}
