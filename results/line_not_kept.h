#pragma once
#include <string>

// A line that was not kept where it should go: why, in Dutch, and whether it went into the
// account's own results file instead.
struct LineNotKept {
    std::string reason;
    bool keptInOwnFile = false;
};
