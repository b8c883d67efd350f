/*
 * Holds the state of the emulated screen and carries it to the backend and input back from it.
 * Changes to the screen set its changed flag and show nothing by themselves; presentIfChanged
 * later turns the screen into a frame. pollInput, when it finds no input, and waitSeconds make
 * that call before they idle, so a program that draws without polling or waiting must call
 * presentIfChanged itself.
 */
#include "display/display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "display/frame_conversion.h"
#include "display/idle_rule.h"

namespace {
constexpr double kFrameInterval = 1.0 / 60;
// An empty poll idles briefly while the program is busy (animating between polls), and
// longer once nothing has changed for a while (idle_rule.h).
constexpr double kBusyPollIdle = 0.005;

// A pointer event as the lessons see it; a press off the screen (a frame of the mode before
// the last switch) or a wheel event without steps is nothing.
std::optional<Input> inputOf(const PointerEvent& event, const Screen& screen) {
    Input input;
    if (event.kind == PointerEvent::Kind::Wheel) {
        if (event.steps == 0) return std::nullopt;
        input.wheel = event.steps;
        return input;
    }
    if (!screen.onScreen(event.x, event.y)) return std::nullopt;
    input.press = Press{event.x, event.y};
    return input;
}
}  // namespace

Display::Display(Backend& backend) : backend_(backend) { screen_.reset(ScreenMode::Text); }

// Modes --------------------------------------------------------------------------------

void Display::enterTextMode() { enterMode(ScreenMode::Text); }

void Display::enterGraphicsMode(ScreenMode mode) {
    if (!backend_.supportsGraphics()) throw DisplayError("this display has no graphics mode");
    enterMode(mode);
}

// The reset comes first because resetGraphicsState takes the centre from the new mode's size:
// (160, 100) in 320x200. The text colours carry over from the mode before.
void Display::enterMode(ScreenMode mode) {
    screen_.reset(mode);
    clock_.reset();
    screen_.background = 0;
    screen_.palette = 1;
    windowTop_ = 1;
    windowBottom_ = Screen::kRows;
    cursorRow_ = 1;
    cursorColumn_ = 1;
    // A colour set by a drawing string belongs to the mode it was set in.
    resetGraphicsState();
}

void Display::enterHiResMode() { enterGraphicsMode(ScreenMode::HiRes); }
void Display::enterMediumResMode() { enterGraphicsMode(ScreenMode::MediumRes); }

void Display::resetGraphicsState() {
    currentPoint_ = Point{screen_.width() / 2.0, screen_.height() / 2.0};
    drawColour_ = kForeground;
}

// Colours and window ---------------------------------------------------------------------

void Display::setTextWindow(int top, int bottom) {
    // Checked before anything is stored, so a refused window leaves the old one and the cursor as
    // they were.
    if (top < 1 || bottom > Screen::kRows || top > bottom) throw DisplayError("bad text window");
    windowTop_ = top;
    windowBottom_ = bottom;
    cursorRow_ = top;
    cursorColumn_ = 1;
}

void Display::setTextColour(int fg) {
    // In 320x200 the colour sets the background of the whole picture, so the frame is stale though
    // no pixel was drawn. Elsewhere it only affects later text, and 20 means red (4) plus blinking
    // (16).
    if (screen_.mode() == ScreenMode::MediumRes) {
        screen_.background = fg & 15;
        screen_.changed = true;
    } else {
        textFg_ = fg & 31;
    }
}

void Display::setTextColour(int fg, int bg) {
    setTextColour(fg);
    if (screen_.mode() == ScreenMode::MediumRes) {
        screen_.palette = bg & 1;
        screen_.changed = true;
    } else {
        textBg_ = bg & 7;
    }
}

void Display::setTextColour(int fg, int bg, int border) {
    setTextColour(fg, bg);
    if (screen_.mode() == ScreenMode::Text) screen_.border = border & 15;
}

// In 640x200 every colour but 0 is white, so 2 draws white; in 320x200 the low two bits count, so
// 5 draws as 1.
int Display::resolveColour(int colour) const {
    if (colour == kForeground) return screen_.maxColour();
    if (screen_.mode() == ScreenMode::HiRes) return colour != kHiResBlack ? kHiResWhite : kHiResBlack;
    return colour & 3;
}

// Keyboard, clock, frames ----------------------------------------------------------------

void Display::presentIfChanged() {
    const double now = backend_.monotonicSeconds();
    const bool blinking = blinks();
    // Even half periods show blinking text and odd ones hide it; without blinking the phase stays
    // 0, which is lit.
    const int phase = blinking ? static_cast<int>(std::floor(now / kBlinkHalfPeriod)) % 2 : 0;
    const bool due = screen_.changed || (blinking && phase != lastBlinkPhase_);
    // A change that comes too soon after the last frame keeps its flag and goes out with a later
    // call. The negative start value lets the first frame through at once.
    if (!due || (lastPresent_ >= 0 && now - lastPresent_ < kFrameInterval)) return;
    if (screen_.changed)
        convertToFrame(screen_, phase == 0, frame_);
    else
        redrawBlinkingCells(frame_, screen_, phase == 0);
    backend_.present(frame_);
    if (screen_.changed && backend_.readsText()) showTextIfChanged();
    screen_.changed = false;
    lastBlinkPhase_ = phase;
    lastPresent_ = now;
}

bool Display::blinks() const { return backend_.blinks() && hasBlinkingText(screen_); }

ShownText Display::readText() const {
    ShownText text = shownText(screen_, clock_);
    text.pointedControl = pointedControl_;
    return text;
}

void Display::showTextIfChanged() {
    ShownText text = readText();
    if (text == shownText_) return;
    shownText_ = std::move(text);
    backend_.showText(shownText_);
}

Input Display::pollInput() {
    if (auto key = backend_.nextKey()) {
        quietPolls_ = 0;
        return Input{*key, std::nullopt, 0};
    }
    if (auto event = backend_.nextPointer()) {
        if (auto input = inputOf(*event, screen_)) {
            quietPolls_ = 0;
            return *input;
        }
    }
    // Must precede presentIfChanged, which clears the flag; otherwise an animating program would
    // count as quiet.
    if (screen_.changed) quietPolls_ = 0;
    presentIfChanged();
    double idle = kBusyPollIdle;
    if (++quietPolls_ > kPollsBeforeQuiet) {
        idle = kQuietPollIdle;
        // Blinking text wakes it at each phase change instead: a quarter-second wake just
        // before each one would double the wake-ups of a blinking screen.
        if (blinks()) {
            const double now = backend_.monotonicSeconds();
            // At 1.0 s, with half periods of about 0.263 s, the next phase starts at about 1.053
            // s. The extra millisecond makes the wake fall after the change, not just before it.
            const double nextPhase = (std::floor(now / kBlinkHalfPeriod) + 1) * kBlinkHalfPeriod;
            idle = nextPhase - now + 0.001;
        }
    }
    backend_.idle(idle);
    return {};
}

std::string Display::pollKey() { return pollInput().key; }

// The time left is worked out anew after each idle, so an early wake does not shorten the wait.
// Keys and presses are not read here.
void Display::waitSeconds(double seconds) {
    const double deadline = backend_.monotonicSeconds() + seconds;
    for (;;) {
        presentIfChanged();
        const double left = deadline - backend_.monotonicSeconds();
        if (left <= 0) return;
        backend_.idle(std::min(left, kFrameInterval));
    }
}

double Display::secondsSinceMidnight() { return std::floor(backend_.secondsSinceMidnight() * 100) / 100; }

std::string Display::timeText() {
    // Whole seconds split up: 45296.78 gives 12:34:56.
    const long total = static_cast<long>(secondsSinceMidnight());
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600 % 24, total / 60 % 60, total % 60);
    return text;
}

void Display::printClock(int row, int column) {
    const std::string text = timeText();
    printAt(row, column, text, true);
    // Taken from the arguments, since ending the line has moved the cursor on. readText passes
    // this span on to keep the clock out of the text.
    clock_ = CellSpan{row, column, static_cast<int>(text.size())};
}

double Display::timeRandom() {
    // A 64-bit mix of the hundredth: equal draws within one clock step, spread otherwise.
    std::uint64_t z = static_cast<std::uint64_t>(std::llround(secondsSinceMidnight() * 100)) + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, and dividing by 2^53 keeps the result below 1.
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}

void Display::beep() { backend_.beep(); }
