#include "lesson_measuring/reference_file.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "display/numeric_value.h"

namespace {

// No number needs more characters; the rest of a longer item is read and dropped, so a huge
// or binary file cannot fill memory.
constexpr std::size_t kMaxItemLength = 255;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class ItemReader {
public:
    explicit ItemReader(std::FILE* file) : file_(file) {}

    float next() {
        int ch = get();
        while (ch == ' ') ch = get();
        if (ch == EOF) throw ReferenceFileError{"Input past end of file"};
        std::string item;
        while (ch != EOF && ch != ',' && ch != ' ' && !isLineEnd(ch)) {
            if (item.size() < kMaxItemLength) item.push_back(static_cast<char>(ch));
            ch = get();
        }
        if (ch == ' ') {
            // Blanks, with a comma or a line end after them, make one separator.
            while (ch == ' ') ch = get();
            if (ch != ',' && !isLineEnd(ch)) {
                unget(ch);
                return toSize(item);
            }
        }
        // A carriage return takes the line feed after it along: CR LF is one line end.
        if (ch == '\r') {
            const int after = get();
            if (after != '\n') unget(after);
        }
        return toSize(item);
    }

private:
    // Editors on this system end lines with a bare line feed; it ends an item like CR LF.
    static bool isLineEnd(int ch) { return ch == '\r' || ch == '\n'; }

    static float toSize(const std::string& item) {
        return static_cast<float>(numericValue(item));
    }

    int get() {
        const int ch = std::getc(file_);
        if (ch == EOF && std::ferror(file_)) throw ReferenceFileError{std::strerror(errno)};
        return ch;
    }

    void unget(int ch) {
        if (ch != EOF) std::ungetc(ch, file_);
    }

    std::FILE* file_;
};

}  // namespace

MeasureSeries ReadReferenceSizes(std::FILE* file) {
    ItemReader reader(file);
    MeasureSeries sizes{};
    for (float& size : sizes) size = reader.next();
    return sizes;
}

std::string ReferenceFileSizeFault(std::uintmax_t bytes) {
    if (bytes <= kReferenceFileMaxBytes) return "";
    return "File too large: " + std::to_string(bytes) + " bytes, at most " + std::to_string(kReferenceFileMaxBytes);
}

MeasureSeries LoadReferenceSizes(const std::string& path) {
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (errno == ENOENT) throw ReferenceFileError{"File not found"};
        throw ReferenceFileError{std::strerror(errno)};
    }
    struct stat status {};
    if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        const std::string fault = ReferenceFileSizeFault(static_cast<std::uintmax_t>(status.st_size));
        if (!fault.empty()) throw ReferenceFileError{fault};
    }
    return ReadReferenceSizes(file.get());
}
