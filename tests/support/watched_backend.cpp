/*
 * Brackets calls to the inner backend with hooks, a deadline check and a stopwatch. In a poll or
 * wait the hook runs first, so a deadline it sets counts in that same call. Only the inner call is
 * timed, which keeps the hooks' own work out of the hold-up.
 */
#include "tests/support/watched_backend.h"

#include <algorithm>

void WatchedBackend::present(const Frame& frame) {
    const double start = monotonicSeconds();
    inner_.present(frame);
    heldUp(start, 0);
    if (afterPresent) afterPresent();
}

std::optional<std::string> WatchedBackend::nextKey() {
    if (beforePoll) beforePoll();
    endIfDue();
    if (!keys_.empty()) {
        std::string key = keys_.front();
        keys_.pop_front();
        return key;
    }
    const double start = monotonicSeconds();
    std::optional<std::string> key = inner_.nextKey();
    heldUp(start, 0);
    return key;
}

void WatchedBackend::idle(double maxSeconds) {
    if (beforeIdle) beforeIdle();
    endIfDue();
    // Woken at the deadline, so the measured span ends where it should.
    if (deadline_ >= 0) maxSeconds = std::min(maxSeconds, std::max(0.0, deadline_ - monotonicSeconds()));
    const double start = monotonicSeconds();
    inner_.idle(maxSeconds);
    heldUp(start, maxSeconds);
    ++waits_;
    if (monotonicSeconds() - start < maxSeconds) ++earlyWakes_;
}

// A wait of 0.05 s that takes 0.07 gives a hold-up of 0.02; one cut short comes out negative and
// changes nothing.
void WatchedBackend::heldUp(double start, double allowed) {
    longestHoldUp_ = std::max(longestHoldUp_, monotonicSeconds() - start - allowed);
}

void WatchedBackend::endIfDue() {
    if (deadline_ >= 0 && monotonicSeconds() >= deadline_) throw ProgramExit{0};
}
