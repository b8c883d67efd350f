#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "display/backend/headless/headless_backend.h"
#include "display/display.h"
#include "fuzz/fuzz_check.h"

namespace {

// All pixels' colour bits together. Not traced for coverage: that would cost more than the
// drawing and tells the fuzzer nothing.
#ifdef __clang__
__attribute__((no_sanitize("coverage")))
#endif
std::uint8_t
coloursUsed(const std::vector<std::uint8_t>& pixels) {
    std::uint8_t used = 0;
    for (std::uint8_t colour : pixels) used |= colour;
    return used;
}

}  // namespace

// Any drawing string, in either graphics mode (the first byte picks it), run twice so the
// colour and point it leaves behind are used again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    HeadlessBackend backend;
    Display display(backend);
    if (data[0] & 1)
        display.enterMediumResMode();
    else
        display.enterHiResMode();
    const std::string commands(reinterpret_cast<const char*>(data + 1), size - 1);
    for (int pass = 0; pass < 2; ++pass) {
        display.runDrawCommands(commands);
        const Point p = display.currentPoint();
        fuzzCheck(std::abs(p.x) <= 32767 && std::abs(p.y) <= 32767, "the current point stays in range");
    }
    const Screen& screen = display.screen();
    fuzzCheck(screen.pixels().size() == std::size_t(screen.width()) * std::size_t(screen.height()),
              "the screen keeps its size");
    fuzzCheck(coloursUsed(screen.pixels()) <= screen.maxColour(), "every pixel holds a colour of the mode");
    return 0;
}
