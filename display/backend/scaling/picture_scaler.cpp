/*
 * Resamples an RGBA picture to another size, across and then down, from tables of blend weights
 * that the constructor works out once. outputArea turns a changed part of the picture into the
 * output pixels it affects, and scale redraws such an area. There, an output row equal to the one
 * above is copied, a row drawn from one picture row goes through packRow, and the rest blend two
 * rows widened by scaleRow. Row buffers live only for one call, so calls share nothing but the
 * tables and the source size.
 */
#include "display/backend/scaling/picture_scaler.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

PictureScaler::PictureScaler(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      columns_(taps(sourceWidth, outputWidth)),
      rows_(taps(sourceHeight, outputHeight)) {}

std::vector<PictureScaler::Tap> PictureScaler::taps(int source, int output) {
    // An output size of zero is accepted and gives an empty table; a source size of zero would
    // divide by zero below.
    if (source <= 0 || output < 0) throw std::invalid_argument("a picture needs a size");
    const std::int64_t multiple = std::max<std::int64_t>(1, (output + source - 1) / source);
    const std::int64_t between = multiple * source;  // the whole-multiple picture's size
    const std::int64_t twiceOutput = 2 * static_cast<std::int64_t>(output);
    std::vector<Tap> result(static_cast<std::size_t>(output));
    for (std::int64_t i = 0; i < output; ++i) {
        // A linear sample at the output pixel's centre, (i + 0.5) * between / output - 0.5,
        // in units of 1 / twiceOutput. As between >= output it never leaves the picture.
        const std::int64_t position = (2 * i + 1) * between - output;
        // For 200 rows scaled to 960, multiple is 5 and between is 1000. Output row 4 has position
        // 8040, so at is 4 and fraction 360 of 1920: its neighbours 4 and 5 lie in bands 0 and 1,
        // and it blends picture rows 0 and 1 with weight 48 for the second. Output row 0 has
        // position 40; its neighbours 0 and 1 share band 0, so it stays unblended.
        const std::int64_t at = position / twiceOutput;
        const std::int64_t fraction = position % twiceOutput;
        Tap& tap = result[static_cast<std::size_t>(i)];
        tap.first = static_cast<int>(at / multiple);
        tap.second = tap.first;
        // Neighbours within one band of whole-multiple pixels share a colour.
        if (fraction == 0 || (at + 1) / multiple == tap.first) continue;
        // Adding output, half of twiceOutput, rounds to the nearest 1/256, so the weight can come
        // out as 0 or as a full 256.
        const auto weight = static_cast<std::uint32_t>((fraction * 256 + output) / twiceOutput);
        if (weight == 0) continue;
        tap.second = tap.first + 1;
        // A full weight becomes an unblended tap of the second index, so equal indices mark every
        // tap that needs no blending.
        if (weight == 256)
            tap.first = tap.second;
        else
            tap.secondWeight = weight;
    }
    return result;
}

// The binary search relies on first and second never decreasing along the table. They don't,
// because between >= output moves at by at least one per output pixel.
int PictureScaler::firstTouching(const std::vector<Tap>& taps, int sourceIndex) {
    const auto at = std::partition_point(taps.begin(), taps.end(),
                                         [sourceIndex](const Tap& tap) { return tap.second < sourceIndex; });
    return static_cast<int>(at - taps.begin());
}

// Gives -1 when even the first tap starts beyond sourceIndex.
int PictureScaler::lastTouching(const std::vector<Tap>& taps, int sourceIndex) {
    const auto after = std::partition_point(taps.begin(), taps.end(),
                                            [sourceIndex](const Tap& tap) { return tap.first <= sourceIndex; });
    return static_cast<int>(after - taps.begin()) - 1;
}

PixelRect PictureScaler::outputArea(const PixelRect& sourceArea) const {
    if (sourceArea.empty()) return PixelRect{};
    const int left = firstTouching(columns_, sourceArea.x);
    const int right = lastTouching(columns_, sourceArea.x + sourceArea.width - 1);
    const int top = firstTouching(rows_, sourceArea.y);
    const int bottom = lastTouching(rows_, sourceArea.y + sourceArea.height - 1);
    // When shrinking, some picture pixels reach no output pixel: from 4 columns to 1, the only tap
    // blends columns 1 and 2, so column 0 gives left 0 and right -1.
    if (right < left || bottom < top) return PixelRect{};
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

void PictureScaler::scaleRow(const std::uint8_t* sourceRow, const PixelRect& outputArea, std::uint16_t* out) const {
    for (int x = 0; x < outputArea.width; ++x) {
        const Tap& column = columns_[static_cast<std::size_t>(outputArea.x + x)];
        const std::uint8_t* left = sourceRow + column.first * 4;
        const std::uint8_t* right = sourceRow + column.second * 4;
        const std::uint32_t rightWeight = column.secondWeight;
        const std::uint32_t leftWeight = 256 - rightWeight;
        // The weights add up to 256, so the largest value is 255 * 256 = 65280, which fits 16
        // bits.
        for (int c = 0; c < 3; ++c)
            out[x * 4 + c] = static_cast<std::uint16_t>(left[c] * leftWeight + right[c] * rightWeight);
    }
}

void PictureScaler::packRow(const std::uint8_t* sourceRow, const PixelRect& outputArea, std::uint8_t* out,
                            const PixelLayout& layout) const {
    // As the blend of two rows below with the second weighing nothing, without its detour.
    for (int x = 0; x < outputArea.width; ++x) {
        const Tap& column = columns_[static_cast<std::size_t>(outputArea.x + x)];
        const std::uint8_t* left = sourceRow + column.first * 4;
        std::uint32_t channels[3] = {left[0], left[1], left[2]};
        if (column.second != column.first) {
            const std::uint8_t* right = sourceRow + column.second * 4;
            const std::uint32_t rightWeight = column.secondWeight;
            const std::uint32_t leftWeight = 256 - rightWeight;
            // The 128 rounds to nearest, matching what the two-row blend in scale gives when the
            // second row has weight 0.
            for (int c = 0; c < 3; ++c) channels[c] = (left[c] * leftWeight + right[c] * rightWeight + 128) >> 8;
        }
        const std::uint32_t pixel = channels[0] << layout.redShift | channels[1] << layout.greenShift |
                                    channels[2] << layout.blueShift | layout.fixedBits;
        // Copied as bytes, so the destination needs no 32-bit alignment; the channels land in the
        // machine's own byte order.
        std::memcpy(out + x * 4, &pixel, 4);
    }
}

void PictureScaler::scale(const Frame& frame, const PixelRect& outputArea, std::uint8_t* destination, int pitch,
                          const PixelLayout& layout) const {
    if (frame.width != sourceWidth_ || frame.height != sourceHeight_ ||
        frame.rgba.size() != static_cast<std::size_t>(sourceWidth_) * sourceHeight_ * 4)
        throw std::invalid_argument("the frame is not of the scaler's size");
    const std::size_t rowBytes = static_cast<std::size_t>(sourceWidth_) * 4;
    // Each picture row is scaled across once, into 16 bits a channel so that blending two
    // rows loses nothing; output rows come in order, so the last two rows are all it needs.
    const std::size_t rowValues = static_cast<std::size_t>(outputArea.width) * 4;
    std::vector<std::uint16_t> upper(rowValues);
    std::vector<std::uint16_t> lower(rowValues);
    // No picture row has index -1, so both buffers count as unfilled at first.
    int upperIndex = -1;
    int lowerIndex = -1;
    const std::size_t outputRowBytes = static_cast<std::size_t>(outputArea.width) * 4;
    for (int y = 0; y < outputArea.height; ++y) {
        const Tap& row = rows_[static_cast<std::size_t>(outputArea.y + y)];
        std::uint8_t* out = destination + static_cast<std::ptrdiff_t>(y) * pitch;
        // Most rows of a band of whole-multiple rows are the row above it again.
        if (y > 0) {
            // Starts at the area's second row, since the row above the area was not written by
            // this call.
            const Tap& above = rows_[static_cast<std::size_t>(outputArea.y + y - 1)];
            if (row.first == above.first && row.second == above.second && row.secondWeight == above.secondWeight) {
                std::memcpy(out, out - pitch, outputRowBytes);
                continue;
            }
        }
        if (row.second == row.first) {
            packRow(frame.rgba.data() + row.first * rowBytes, outputArea, out, layout);
            continue;
        }
        if (upperIndex != row.first) {
            // Going from a blend of rows 0 and 1 to one of rows 1 and 2, row 1 moves from lower to
            // upper and only row 2 is scaled. Each index must be swapped with its buffer.
            if (lowerIndex == row.first) {
                upper.swap(lower);
                std::swap(upperIndex, lowerIndex);
            } else {
                scaleRow(frame.rgba.data() + row.first * rowBytes, outputArea, upper.data());
                upperIndex = row.first;
            }
        }
        if (row.second != row.first && lowerIndex != row.second) {
            scaleRow(frame.rgba.data() + row.second * rowBytes, outputArea, lower.data());
            lowerIndex = row.second;
        }
        const std::uint16_t* top = upper.data();
        const std::uint16_t* bottom = row.second == row.first ? top : lower.data();
        const std::uint32_t bottomWeight = row.secondWeight;
        const std::uint32_t topWeight = 256 - bottomWeight;
        for (int x = 0; x < outputArea.width; ++x) {
            const auto channel = [&](int c) {
                // Both passes scale by 256, so the shift by 16 undoes them together and 32768
                // rounds to nearest. The largest sum, 65280 * 256 + 32768, fits 32 bits and gives
                // 255.
                return (top[x * 4 + c] * topWeight + bottom[x * 4 + c] * bottomWeight + 32768) >> 16;
            };
            const std::uint32_t pixel = channel(0) << layout.redShift | channel(1) << layout.greenShift |
                                        channel(2) << layout.blueShift | layout.fixedBits;
            std::memcpy(out + x * 4, &pixel, 4);
        }
    }
}
