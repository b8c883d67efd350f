#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "lesson_measuring/reference_text.h"

// Any file contents give ten sizes or a refusal with a reason; nothing may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReferenceReading reading = ReadReferenceText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading.refused())
        for (float value : reading.sizes) fuzzCheck(!std::isnan(value), "a size is a number");
    return 0;
}
