#include "bench/code_check_cost.h"

#include <string>
#include <vector>

#include "settings/teacher_code.h"
#include "tests/support/clocks.h"

namespace {

// Processor time, not wall time: the guesser's cost is a core's work.
template <typename Check>
double medianSeconds(int runs, Check check) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuSeconds();
        check();
        times.push_back(cpuSeconds() - start);
    }
    return median(times);
}

}  // namespace

CodeCheckCost codeCheckSeconds() {
    const std::string stretched = StretchedCodeHash("MOTOR");
    const std::string salted = TeacherCodeHash("MOTOR");
    volatile bool matched = false;
    const double stretchedSeconds = medianSeconds(5, [&] { matched = MatchesTeacherCode(stretched, "KRAAL"); });
    // A salted check is far too quick to time alone.
    constexpr int kSaltedChecks = 100000;
    const double saltedSeconds = medianSeconds(5,
                                               [&] {
                                                   for (int i = 0; i < kSaltedChecks; ++i)
                                                       matched = MatchesTeacherCode(salted, "KRAAL");
                                               }) /
                                 kSaltedChecks;
    return {stretchedSeconds, saltedSeconds};
}
