#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "lesson_measuring/reference_text.h"
#include "lesson_measuring/results_table.h"

// Any file contents give ten sizes the results table can show, or a refusal with a reason;
// nothing may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReferenceReading reading = ReadReferenceText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reading.refused()) {
        fuzzCheck(!RefusalReason(*reading.refusal).empty(), "a refusal has a reason");
        return 0;
    }
    for (float value : reading.sizes) fuzzCheck(FitsReferenceColumn(value), "a size fits the table's column");
    return 0;
}
