#pragma once
#include <string>

#include "display/backend/backend.h"
#include "display/backend/web/canvas_picture.h"

// The backend of the web page: frames go to the page's canvas, scaled to its size; keys and
// presses come from the page's key, mouse and touch events, and idle hands the thread back
// to the browser (the program is built with ASYNCIFY, so the wait suspends the whole call
// stack until input arrives or the time is up).
class WebBackend : public Backend {
public:
    bool supportsGraphics() const override { return true; }
    void present(const Frame& frame) override;
    std::optional<std::string> nextKey() override;
    std::optional<PointerEvent> nextPointer() override;
    void idle(double maxSeconds) override;
    double monotonicSeconds() override;
    double secondsSinceMidnight() override;
    void beep() override;
    bool blinks() const override;
    bool readsText() const override { return true; }
    void showText(const ShownText& text) override;

private:
    CanvasPicture picture_;
};

// Tells the page that the program has ended with this status; a reason, when there is one,
// is shown beside the last frame.
void announceProgramEnd(int status, const std::string& reason);
