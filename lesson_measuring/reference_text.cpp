#include "lesson_measuring/reference_text.h"

#include <optional>

#include "display/numeric_value.h"
#include "files/file_text_encoding.h"
#include "lesson_measuring/reference_layout.h"

namespace {

// No number needs more characters; the rest of a longer item is read and dropped.
constexpr std::size_t kMaxItemLength = 255;

constexpr const char* kWriteAsText = "Sla de maten op als gewone tekst, een maat per regel.";

// A refusal while reading items; the reader stops at the first.
struct ItemRefusal {
    ReferenceReading reading;
};

class ItemReader {
public:
    ItemReader(std::string_view text, DecimalSign sign) : text_(text), sign_(sign) {}

    float next() {
        int ch = get();
        while (ch == ' ') ch = get();
        if (ch == kEnd) throw ItemRefusal{InputPastEndReading()};
        std::string item;
        while (ch != kEnd && !isSeparator(ch) && ch != ' ' && !isLineEnd(ch)) {
            if (ch == '\0') {
                throw ItemRefusal{RefusedReading(
                    "Regel " + std::to_string(LineAt(text_, next_ - 1)) + " bevat een nulteken (geen tekstbestand)",
                    kWriteAsText)};
            }
            if (item.size() < kMaxItemLength) item.push_back(static_cast<char>(ch));
            ch = get();
        }
        if (ch == ' ') {
            // Blanks, with a separator or a line end after them, make one separator.
            while (ch == ' ') ch = get();
            if (!isSeparator(ch) && !isLineEnd(ch)) {
                unget();
                return toSize(item);
            }
        }
        // A carriage return takes the line feed after it along: CR LF is one line end.
        if (ch == '\r') {
            const int after = get();
            if (after != '\n') unget();
        }
        return toSize(item);
    }

private:
    static constexpr int kEnd = -1;

    static bool isLineEnd(int ch) { return ch == '\r' || ch == '\n'; }

    bool isSeparator(int ch) const { return ch == ';' || ch == '\t' || (ch == ',' && sign_ == DecimalSign::Point); }

    float toSize(std::string item) const {
        if (sign_ == DecimalSign::Comma)
            for (char& ch : item)
                if (ch == ',') ch = '.';
        return static_cast<float>(numericValue(item));
    }

    // Past the end too the position moves on, so that unget always steps back one.
    int get() {
        const int ch = next_ < text_.size() ? static_cast<unsigned char>(text_[next_]) : kEnd;
        ++next_;
        return ch;
    }

    void unget() { --next_; }

    std::string_view text_;
    DecimalSign sign_;
    std::size_t next_ = 0;
};

std::string conflictReason(const ReferenceLayout& layout) {
    const std::string line = "Regel " + std::to_string(layout.conflictLine);
    switch (layout.conflict) {
    case LayoutConflict::PointAfterComma: return line + " heeft geen decimale komma, de regels erboven wel";
    case LayoutConflict::CommaAfterPoint: return line + " heeft een decimale komma, de regels erboven niet";
    default: return line + " heeft een decimale komma en een punt";
    }
}

}  // namespace

ReferenceReading ReadReferenceText(std::string_view bytes) {
    const std::optional<std::string> text = DecodeFileText(bytes);
    if (!text) return RefusedReading("UTF-16-tekst houdt midden in een teken op", kWriteAsText);
    const ReferenceLayout layout = DecideReferenceLayout(*text);
    if (layout.conflict != LayoutConflict::None) {
        return RefusedReading(conflictReason(layout),
                              "Schrijf alle maten met een punt (24.85) of alle met een komma (24,85).");
    }
    ItemReader reader(*text, layout.sign);
    ReferenceReading reading;
    try {
        for (float& size : reading.sizes) size = reader.next();
    } catch (const ItemRefusal& refusal) {
        return refusal.reading;
    }
    return reading;
}
