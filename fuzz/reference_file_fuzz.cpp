#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "fuzz/fuzz_check.h"
#include "lesson_measuring/reference_file.h"

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
}  // namespace

// Any file contents give ten sizes or the reader's own error; nothing else may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // fmemopen only reads the buffer, but takes it as writable.
    void* buffer = const_cast<std::uint8_t*>(data);
    const std::unique_ptr<std::FILE, FileCloser> file(fmemopen(buffer, size, "rb"));
    fuzzCheck(file != nullptr, "the input opens as a file");
    try {
        for (float value : ReadReferenceSizes(file.get()))
            fuzzCheck(!std::isnan(value), "a size is a number");
    } catch (const ReferenceFileError& error) {
        fuzzCheck(!error.reason.empty(), "the error gives a reason");
    }
    return 0;
}
