/*
 * Runs a drawing string against the screen. CommandReader walks the text once, left to right, and
 * runDrawCommands turns each letter into a target point, draws a line to it from currentPoint_ and
 * then moves there. The prefixes B and N only set flags, which the next movement uses up. The
 * colour set by C lives in drawColour_, so it carries over to later strings.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "display/display.h"
#include "display/raster.h"

namespace {

// Coordinates stay in a 16-bit range, so no string can make a line take unbounded time.
constexpr int kLimit = 32767;

// A forward-only cursor over the string. Every method but command() skips blanks and semicolons
// first, so call done() and get false before command(), which reads its character without a bounds
// check.
class CommandReader {
public:
    // Keeps a reference, not a copy: the string must outlive the reader.
    explicit CommandReader(const std::string& text) : text_(text) {}

    bool done() {
        skipSeparators();
        return at_ >= text_.size();
    }
    char command() { return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++]))); }

    // Looks ahead without consuming the sign, so number() can still read it.
    bool signNext() {
        skipSeparators();
        return at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-');
    }

    // An optionally signed whole number; 'fallback' when there are no digits.
    int number(int fallback) {
        skipSeparators();
        int sign = 1;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) sign = text_[at_++] == '-' ? -1 : 1;
        skipSeparators();
        // The sign applies to the fallback too: "U-" moves by -1, which is one pixel down.
        if (at_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[at_]))) return sign * fallback;
        int value = 0;
        // Capping at every digit keeps the next step within int: "40000" reaches 4000, then 40000,
        // and is held at 32767. The remaining digits are still consumed.
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            value = std::min(kLimit, value * 10 + (text_[at_++] - '0'));
        return sign * value;
    }

    void comma() {
        skipSeparators();
        if (at_ < text_.size() && text_[at_] == ',') ++at_;
    }

private:
    void skipSeparators() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == ';')) ++at_;
    }

    const std::string& text_;
    size_t at_ = 0;
};

double clampCoordinate(double v) { return std::clamp(v, -double(kLimit), double(kLimit)); }

}  // namespace

void Display::runDrawCommands(const std::string& commands) {
    CommandReader reader(commands);
    bool moveOnly = false;
    bool returnAfter = false;
    while (!reader.done()) {
        const char command = reader.command();
        Point target = currentPoint_;
        switch (command) {
        case 'B': moveOnly = true; continue;
        case 'N': returnAfter = true; continue;
        // Leaves pending B and N flags alone, so in "BC2R5" the move is still made without
        // drawing.
        case 'C': drawColour_ = reader.number(screen_.maxColour()); continue;
        case 'U': target.y -= reader.number(1); break;
        case 'D': target.y += reader.number(1); break;
        case 'L': target.x -= reader.number(1); break;
        case 'R': target.x += reader.number(1); break;
        case 'M': {
            // The sign of x alone decides. From (320, 100), "M+10,-5" goes to (330, 95), while
            // "M10,-5" goes to the absolute point (10, -5).
            const bool relative = reader.signNext();
            const int x = reader.number(0);
            reader.comma();
            const int y = reader.number(0);
            target = relative ? Point{currentPoint_.x + x, currentPoint_.y + y} : Point{double(x), double(y)};
            break;
        }
        // One character is skipped at a time, and it cancels a pending B or N.
        default: moveOnly = returnAfter = false; continue;  // not a command: skipped
        }
        // Clamped again because relative moves add up: from x = 320, "R32767" would reach 33087.
        target = Point{clampCoordinate(target.x), clampCoordinate(target.y)};
        if (!moveOnly) {
            const auto colour = static_cast<std::uint8_t>(resolveColour(drawColour_));
            rasterLine(screen_, pixelOf(currentPoint_.x), pixelOf(currentPoint_.y), pixelOf(target.x),
                       pixelOf(target.y), colour);
        }
        if (!returnAfter) currentPoint_ = target;
        moveOnly = returnAfter = false;
    }
}
