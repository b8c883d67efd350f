#pragma once
#include <deque>
#include <functional>
#include <string>

#include "display/backend/backend.h"

// A real backend as the program sees it, with keys of the benchmark's own given first, hooks
// before every poll and after every present, and an end: once the deadline has passed, the
// program's next poll or wait ends it as a closed window would. It also keeps the longest
// hold-up inside the backend: a poll or present that took long, or a wait that overran, and
// counts the waits and those that input ended before their time.
class WatchedBackend : public Backend {
public:
    explicit WatchedBackend(Backend& inner) : inner_(inner) {}

    void queueKey(const std::string& key) { keys_.push_back(key); }
    void endAt(double monotonicDeadline) { deadline_ = monotonicDeadline; }
    std::function<void()> beforePoll;
    std::function<void()> beforeIdle;
    std::function<void()> afterPresent;
    // The longest hold-up since the last reset, in seconds.
    double longestHoldUp() const { return longestHoldUp_; }
    // Waits that returned (not those ended by a closed window or the deadline) since the
    // last reset.
    long waits() const { return waits_; }
    // Of them, those that returned before their time was up: input ended them.
    long earlyWakes() const { return earlyWakes_; }
    // Starts the hold-up and the waits afresh.
    void resetCounts() {
        longestHoldUp_ = 0;
        waits_ = 0;
        earlyWakes_ = 0;
    }

    bool supportsGraphics() const override { return inner_.supportsGraphics(); }
    void present(const Frame& frame) override;
    std::optional<std::string> nextKey() override;
    std::optional<PointerEvent> nextPointer() override { return inner_.nextPointer(); }
    void idle(double maxSeconds) override;
    double monotonicSeconds() override { return inner_.monotonicSeconds(); }
    double secondsSinceMidnight() override { return inner_.secondsSinceMidnight(); }
    void beep() override { inner_.beep(); }

private:
    void endIfDue();
    void heldUp(double start, double allowed);

    Backend& inner_;
    std::deque<std::string> keys_;
    double deadline_ = -1;
    double longestHoldUp_ = 0;
    long waits_ = 0;
    long earlyWakes_ = 0;
};
