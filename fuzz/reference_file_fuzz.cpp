#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "lesson_measuring/reference_text.h"

// Any file contents give ten sizes the results table can show, or a refusal with a reason;
// nothing may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReferenceReading reading = ReadReferenceText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reading.refused()) {
        fuzzCheck(!RefusalReason(*reading.refusal).empty(), "a refusal has a reason");
        return 0;
    }
    for (float value : reading.sizes) fuzzCheck(value > 0 && value < 1000, "a size is above 0 and below 1000 mm");
    return 0;
}
