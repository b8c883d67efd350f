#pragma once
#include <time.h>

#include <chrono>

#include "results/results_file.h"

// A lock wait on the real clock, for tests that write results without a backend.
inline LockWait RealTimeWait(double seconds) {
    return {seconds,
            [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
            [](double pause) {
                const timespec time{0, static_cast<long>(pause * 1e9)};
                ::nanosleep(&time, nullptr);
            }};
}
