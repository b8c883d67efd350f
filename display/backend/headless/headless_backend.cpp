#include "display/backend/headless/headless_backend.h"

#include <cmath>

namespace {
constexpr double kClockReadCost = 0.0001;
constexpr double kEmptyPollCost = 0.001;
constexpr double kDay = 24 * 3600.0;
}  // namespace

void HeadlessBackend::present(const Frame& frame) {
    ++presents_;
    lastFrame_ = frame;
}

std::optional<std::string> HeadlessBackend::nextKey() {
    if (keys_.empty()) {
        elapsed_ += kEmptyPollCost;
        if (onEmptyPoll) onEmptyPoll();
    }
    if (keys_.empty()) return std::nullopt;
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
}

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
    return std::fmod(timeOfDay_ + elapsed_, kDay);
}
