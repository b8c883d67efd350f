#pragma once
#include <optional>
#include <string>
#include <utility>

#include "display/backend/backend.h"
#include "display/colours.h"
#include "display/display_error.h"
#include "display/image.h"
#include "display/input.h"
#include "display/point.h"
#include "display/screen.h"
#include "display/screen_text.h"

// The emulated colour graphics adapter with its keyboard and clock. Lessons use only this.
// Operations that the adapter cannot do throw DisplayError.
class Display {
public:
    // Means "the mode's foreground colour" (1 in 640x200, 3 in 320x200).
    static constexpr int kForeground = -1;

    explicit Display(Backend& backend);

    // Modes: switch and clear; the graphics modes throw when the backend has none.
    void enterTextMode();
    void enterHiResMode();
    void enterMediumResMode();
    ScreenMode mode() const { return screen_.mode(); }

    // Row 25 belongs to the program (there is no key line to hide: nothing to do).
    void hideKeyLine() {}

    // Text window and colours.
    void setTextWindow(int top, int bottom);
    void setTextColour(int fg);
    void setTextColour(int fg, int bg);
    void setTextColour(int fg, int bg, int border);
    void clearScreen();
    void moveCursor(int row, int column);
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }

    // Text (UTF-8, one cell a character) and numbers at the cursor. Ending the line on the
    // window's last row scrolls.
    void printText(const std::string& text, bool endLine = false);
    void printNumber(float value, bool endLine = false);
    void printNumber(double value, bool endLine = false);
    void printFormatted(const std::string& mask, double value);
    // moveCursor(row, column), then printText(text, endLine).
    void printAt(int row, int column, const std::string& text, bool endLine = false);

    // Drawing, clipped to the screen; both corners / ends included.
    void drawLine(Point a, Point b, int colour = kForeground);
    void drawBox(Point a, Point b, int colour = kForeground);
    void fillBox(Point a, Point b, int colour = kForeground);
    void setPixel(Point p, int colour = kForeground);  // throws in text mode
    void drawArc(Point centre, double radius, int colour = kForeground);
    void drawArc(Point centre, double radius, int colour, double start, double end);
    void floodFill(Point start, int colour);
    void floodFill(Point start, int colour, int border);
    void floodFill(Point start, const Tile& tile, int border = kHiResWhite);
    void runDrawCommands(const std::string& commands);

    // Pixel blocks; both must lie on the screen (throws otherwise).
    Image grabImage(Point a, Point b);
    void putImage(Point topLeft, const Image& image, PutAction action);

    // Keyboard and pointer: a queued key at once, else a queued press or wheel turn, else
    // nothing after presenting and a short idle.
    Input pollInput();
    // The key text of pollInput; presses and wheel turns read meanwhile are dropped.
    std::string pollKey();
    // Polls (idling as pollKey does) until exactly this key text comes or the picture is
    // pressed anywhere; other keys are dropped.
    void waitForKey(const std::string& key);
    // Polls until any key comes or the picture is pressed; returns the key ("" for a press).
    std::string waitForAnyKey();

    // Clock.
    double secondsSinceMidnight();  // with hundredths
    std::string timeText();         // "HH:MM:SS"
    // printAt(row, column, timeText(), true) for a clock that runs on screen. Its cells stay
    // out of the text handed to a reader (they change every second) until the mode changes
    // or the screen is cleared.
    void printClock(int row, int column);
    double timeRandom();               // [0,1), depends only on the current hundredth
    void waitSeconds(double seconds);  // on the monotonic clock, presenting meanwhile
    void beep();

    // The drawing state a new lesson starts from: CurrentPoint to the centre, colour to
    // foreground.
    void resetGraphicsState();
    Point currentPoint() const { return currentPoint_; }

    const Screen& screen() const { return screen_; }
    // The screen's text as a reader beside the picture gets it (screen_text.h), without the
    // running clock, and the control the arrow points at.
    ShownText readText() const;
    // While an arrow chooses among drawn controls: the one under its tip ("" for none);
    // nothing once it no longer chooses.
    void pointAt(std::optional<std::string> control) { pointedControl_ = std::move(control); }

    // Shows the frame now if it changed (or blinking text changed phase).
    void presentIfChanged();

private:
    void showTextIfChanged();
    // Whether text on the screen blinks now.
    bool blinks() const;
    void enterGraphicsMode(ScreenMode mode);
    void enterMode(ScreenMode mode);
    int resolveColour(int colour) const;
    void putCharacter(char32_t ch);
    void newLine();
    void scrollWindow();

    Backend& backend_;
    Screen screen_;
    Point currentPoint_{320, 100};
    int drawColour_ = kForeground;  // set by the c command of a drawing string
    int windowTop_ = 1;
    int windowBottom_ = 25;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    int textFg_ = kLightGrey;
    int textBg_ = kBlack;
    double lastPresent_ = -1;
    int lastBlinkPhase_ = -1;
    int quietPolls_ = 0;   // empty polls in a row with nothing drawn in between
    Frame frame_;          // the last frame presented
    ShownText shownText_;  // the last text handed to the backend
    std::optional<CellSpan> clock_;
    std::optional<std::string> pointedControl_;
};
