/*
 * Wraps another backend and passes presents, key reads and waits on to it, adding hooks, queued
 * keys that go before real ones, and a deadline after which the next key read or wait throws
 * ProgramExit with status 0.
 */
#include "bench/watched_backend.h"

#include <algorithm>

void WatchedBackend::present(const Frame& frame) {
    inner_.present(frame);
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
    return inner_.nextKey();
}

void WatchedBackend::idle(double maxSeconds) {
    endIfDue();
    // Woken at the deadline, so the measured span ends where it should.
    if (deadline_ >= 0) maxSeconds = std::min(maxSeconds, std::max(0.0, deadline_ - monotonicSeconds()));
    inner_.idle(maxSeconds);
}

void WatchedBackend::endIfDue() {
    // A negative deadline means that none is set.
    if (deadline_ >= 0 && monotonicSeconds() >= deadline_) throw ProgramExit{0};
}
