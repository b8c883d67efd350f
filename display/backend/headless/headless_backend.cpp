/*
 * Runs the program on a virtual clock: elapsed_ grows when the program reads the time, polls with
 * nothing queued or idles, so nothing here waits in real time. Scripted keys pass from typed_ into
 * the bounded keys_ as the program reads, while pointer events go straight into pointer_ or are
 * dropped.
 */
#include "display/backend/headless/headless_backend.h"

#include <cmath>

#include "display/backend/input_queue.h"

namespace {
// Charged on every reading, so a loop that just watches the clock still comes to an end.
constexpr double kClockReadCost = 0.0001;
constexpr double kEmptyPollCost = 0.001;
constexpr double kDay = 24 * 3600.0;
}  // namespace

void HeadlessBackend::present(const Frame& frame) {
    ++presents_;
    lastFrame_ = frame;
}

void HeadlessBackend::queuePress(int x, int y) {
    keepIfRoom(pointer_, PointerEvent{PointerEvent::Kind::Press, x, y, 0}, kPointerEventsKept);
}

void HeadlessBackend::queueWheel(int steps) {
    keepIfRoom(pointer_, PointerEvent{PointerEvent::Kind::Wheel, 0, 0, steps}, kPointerEventsKept);
}

void HeadlessBackend::fillTypeAhead() {
    while (keys_.size() < kTypeAheadKeys && !typed_.empty()) {
        keys_.push_back(std::move(typed_.front()));
        typed_.pop_front();
    }
}

std::optional<std::string> HeadlessBackend::nextKey() {
    fillTypeAhead();
    if (keys_.empty() && pointer_.empty()) {
        elapsed_ += kEmptyPollCost;
        if (onEmptyPoll) onEmptyPoll();
        // Keys queued by the hook are returned by this same call.
        fillTypeAhead();
    }
    return takeOldest(keys_);
}

std::optional<PointerEvent> HeadlessBackend::nextPointer() { return takeOldest(pointer_); }

void HeadlessBackend::idle(double maxSeconds) {
    if (onIdle) onIdle();
    if (maxSeconds > 0) elapsed_ += maxSeconds;
}

double HeadlessBackend::monotonicSeconds() {
    elapsed_ += kClockReadCost;
    return elapsed_;
}

double HeadlessBackend::secondsSinceMidnight() {
    elapsed_ += kClockReadCost;
    // Wraps at midnight: 86399 plus 2 elapsed seconds gives 1.
    return std::fmod(timeOfDay_ + elapsed_, kDay);
}
