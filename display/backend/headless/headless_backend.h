#pragma once
#include <deque>
#include <functional>
#include <string>

#include "display/backend/backend.h"

// A backend without a screen: virtual clock, scripted keys and pointer events, remembered frames.
// Everything is pinned, so the same keys always give the same run.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(bool graphics = true) : graphics_(graphics) {}

    // Called when the program polls with no key and no pointer event queued: the place to
    // look at the screen and queue the next input. It may throw to stop the program.
    std::function<void()> onEmptyPoll;
    // Called when the program pauses on the clock (idle), before the time passes.
    std::function<void()> onIdle;

    // Keys typed as a typist would: each enters the type-ahead (kTypeAheadKeys) once the
    // program has made room, so none is dropped however many are queued.
    void queueKey(const std::string& key) { typed_.push_back(key); }
    bool hasKeys() const { return !keys_.empty() || !typed_.empty(); }
    // A press at a picture pixel, or wheel steps; dropped when kPointerEventsKept wait already.
    void queuePress(int x, int y);
    void queueWheel(int steps);
    void setTimeOfDay(double secondsSinceMidnight) { timeOfDay_ = secondsSinceMidnight; }
    void advance(double seconds) { elapsed_ += seconds; }
    double elapsed() const { return elapsed_; }

    int beeps() const { return beeps_; }
    int presents() const { return presents_; }
    const Frame& lastFrame() const { return lastFrame_; }

    bool supportsGraphics() const override { return graphics_; }
    void present(const Frame& frame) override;
    std::optional<std::string> nextKey() override;
    std::optional<PointerEvent> nextPointer() override;
    void idle(double maxSeconds) override;
    double monotonicSeconds() override;
    double secondsSinceMidnight() override;
    void beep() override { ++beeps_; }

private:
    void fillTypeAhead();

    bool graphics_;
    std::deque<std::string> typed_;
    std::deque<std::string> keys_;
    std::deque<PointerEvent> pointer_;
    double timeOfDay_ = 10 * 3600.0;  // 10:00:00.00
    double elapsed_ = 0;
    int beeps_ = 0;
    int presents_ = 0;
    Frame lastFrame_;
};
