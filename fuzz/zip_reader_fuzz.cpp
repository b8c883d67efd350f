#include <cstdint>
#include <string_view>

#include "files/zip_reader.h"
#include "files/zip_writer.h"
#include "fuzz/fuzz_check.h"

// Any bytes are a stored zip or not; what is read back is written as the same entries, and
// never read from outside the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries = ReadStoredZip(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!entries) return 0;
    const auto again = ReadStoredZip(StoredZip(*entries));
    fuzzCheck(again && again->size() == entries->size(), "what was read is written again");
    for (std::size_t k = 0; k < entries->size(); ++k)
        fuzzCheck((*again)[k].name == (*entries)[k].name && (*again)[k].data == (*entries)[k].data,
                  "each entry is the same read back");
    return 0;
}
