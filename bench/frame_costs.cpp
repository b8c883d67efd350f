/*
 * Times two steps of bringing a picture to the screen, the conversion and the present, each as a
 * median of 200 runs, with both present measurements going through one template so that they
 * differ only in the window they use.
 */
#include "bench/frame_costs.h"

#include <vector>

#include "bench/bare_sdl_window.h"
#include "display/backend/sdl/sdl_backend.h"
#include "display/frame_conversion.h"
#include "tests/support/clocks.h"

namespace {

constexpr int kConversions = 200;
constexpr int kPresents = 200;

// The median present of many, after a few that let the window settle.
template <typename Window>
double presentSeconds(Window& window, const Frame& first, const Frame& second) {
    // These ten end on the second frame, so the timed loop, which begins with the first, already
    // shows a changed picture on its first present.
    for (int i = 0; i < 10; ++i) window.present(i % 2 == 0 ? first : second);
    std::vector<double> times;
    for (int i = 0; i < kPresents; ++i) {
        const double start = wallSeconds();
        window.present(i % 2 == 0 ? first : second);
        times.push_back(wallSeconds() - start);
    }
    return median(times);
}

}  // namespace

double conversionSeconds(const Screen& screen) {
    std::vector<double> times;
    for (int i = 0; i < kConversions; ++i) {
        const double start = wallSeconds();
        const Frame frame = convertToFrame(screen, true);
        times.push_back(wallSeconds() - start);
    }
    return median(times);
}

double backendPresentSeconds(const Frame& first, const Frame& second) {
    SdlBackend backend;
    return presentSeconds(backend, first, second);
}

double barePresentSeconds(const Frame& first, const Frame& second) {
    BareSdlWindow window;
    return presentSeconds(window, first, second);
}
