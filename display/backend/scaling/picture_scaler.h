#pragma once
#include <cstdint>
#include <vector>

#include "display/backend/frame.h"
#include "display/backend/scaling/pixel_rect.h"

// Where the channels go in a 32-bit output pixel; fixedBits are set in every pixel
// (an alpha channel, say).
struct PixelLayout {
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
    std::uint32_t fixedBits = 0;
};

// Scales a picture to an output size as if nearest-neighbour into the smallest whole
// multiple of the picture that covers the output, then linear down to the output: every
// picture row stays equally tall and edges stay crisp. Each output pixel blends at most
// two neighbouring picture columns and two rows, with weights fixed at construction.
class PictureScaler {
public:
    PictureScaler(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight);

    // Whether this scaler was made for frames of this one's size.
    bool scales(const Frame& frame) const { return frame.width == sourceWidth_ && frame.height == sourceHeight_; }

    // The output pixels that depend on any picture pixel of sourceArea.
    PixelRect outputArea(const PixelRect& sourceArea) const;

    // Writes the output pixels of outputArea (inside the output size); destination is where
    // the area's top-left pixel goes, pitch the bytes from one output row to the next.
    // Throws std::invalid_argument when the frame is not of the source size.
    void scale(const Frame& frame, const PixelRect& outputArea, std::uint8_t* destination, int pitch,
               const PixelLayout& layout) const;

private:
    // One output column or row: the picture indices it blends (equal, or neighbours), the
    // second weighing secondWeight/256.
    struct Tap {
        int first = 0;
        int second = 0;
        std::uint32_t secondWeight = 0;
    };
    static std::vector<Tap> taps(int source, int output);
    static int firstTouching(const std::vector<Tap>& taps, int sourceIndex);
    static int lastTouching(const std::vector<Tap>& taps, int sourceIndex);
    // One picture row scaled across the area's columns: R, G, B and a spare value per
    // pixel, each 256 times the colour.
    void scaleRow(const std::uint8_t* sourceRow, const PixelRect& outputArea, std::uint16_t* out) const;
    // The output row of an unblended output row: that picture row scaled across, in pixels.
    void packRow(const std::uint8_t* sourceRow, const PixelRect& outputArea, std::uint8_t* out,
                 const PixelLayout& layout) const;

    int sourceWidth_;
    int sourceHeight_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
};
