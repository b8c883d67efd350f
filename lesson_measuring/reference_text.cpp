#include "lesson_measuring/reference_text.h"

#include <algorithm>
#include <optional>
#include <string>

#include "display/numeric_value.h"
#include "files/file_text_encoding.h"
#include "lesson_measuring/reference_layout.h"
#include "lesson_measuring/reference_numbering.h"

namespace {

// No number needs more characters; the rest of a longer item is read and dropped.
constexpr std::size_t kMaxItemLength = 255;

// The results table prints a size in the field "###.##".
constexpr float kSizeLimit = 1000;

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isLineEnd(int ch) { return ch == '\r' || ch == '\n'; }
bool hasDigit(std::string_view text) { return std::any_of(text.begin(), text.end(), isDigit); }

ReferenceRefusal refusalOf(ReferenceRefusalKind kind, int line = 0, std::string written = "") {
    ReferenceRefusal refusal;
    refusal.kind = kind;
    refusal.line = line;
    refusal.written = std::move(written);
    return refusal;
}

// A refusal while reading items; the reader stops at the first.
struct ItemRefusal {
    ReferenceRefusal refusal;
};

struct Item {
    std::string written;
    std::size_t start = 0;  // offset in the text
};

class ItemReader {
public:
    ItemReader(std::string_view text, std::size_t start, DecimalSign sign) : text_(text), sign_(sign), next_(start) {}

    Item next() {
        int ch = get();
        while (ch == ' ') ch = get();
        if (ch == kEnd) throw ItemRefusal{refusalOf(ReferenceRefusalKind::InputPastEnd)};
        Item item{"", next_ - 1};
        while (ch != kEnd && !isSeparator(ch) && ch != ' ' && !isLineEnd(ch)) {
            if (ch == '\0') throw ItemRefusal{refusalOf(ReferenceRefusalKind::NulCharacter, LineAt(text_, next_ - 1))};
            if (item.written.size() < kMaxItemLength) item.written.push_back(static_cast<char>(ch));
            ch = get();
        }
        if (ch == ' ') {
            // Blanks, with a separator or a line end after them, make one separator.
            while (ch == ' ') ch = get();
            if (!isSeparator(ch) && !isLineEnd(ch)) {
                unget();
                return item;
            }
        }
        // A carriage return takes the line feed after it along: CR LF is one line end.
        if (ch == '\r') {
            const int after = get();
            if (after != '\n') unget();
        }
        return item;
    }

    bool isSeparator(int ch) const { return ch == ';' || ch == '\t' || (ch == ',' && sign_ == DecimalSign::Point); }

    // What is still to be read.
    std::string_view rest() const { return next_ < text_.size() ? text_.substr(next_) : std::string_view(); }

private:
    static constexpr int kEnd = -1;

    // Past the end too the position moves on, so that unget always steps back one.
    int get() {
        const int ch = next_ < text_.size() ? static_cast<unsigned char>(text_[next_]) : kEnd;
        ++next_;
        return ch;
    }

    void unget() { --next_; }

    std::string_view text_;
    DecimalSign sign_;
    std::size_t next_;
};

// The length of the number at the start of token: a sign, digits with one decimal sign;
// 0 when it holds no digit.
std::size_t numberLength(std::string_view token, char decimal) {
    std::size_t i = !token.empty() && (token[0] == '+' || token[0] == '-') ? 1 : 0;
    std::size_t digits = 0;
    for (bool afterDecimal = false; i < token.size(); ++i) {
        if (isDigit(token[i])) {
            ++digits;
        } else if (token[i] == decimal && !afterDecimal) {
            afterDecimal = true;
        } else {
            break;
        }
    }
    return digits == 0 ? 0 : i;
}

// A number and nothing else, with an exponent if need be (2.485E1).
bool isBareNumber(std::string_view token, char decimal) {
    std::size_t i = numberLength(token, decimal);
    if (i == 0) return false;
    if (i < token.size() && std::string_view("EeDd").find(token[i]) != std::string_view::npos) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < token.size() && isDigit(token[i])) ++i;
        if (i == start) return false;
    }
    return i == token.size();
}

// What is wrong with the stretch of a line between two separators other than blanks: every
// word in it must be a bare number.
std::optional<ReferenceRefusalKind> stretchFault(std::string_view stretch, char decimal) {
    bool numberBefore = false;
    for (std::size_t start = 0; start < stretch.size();) {
        std::size_t end = stretch.find(' ', start);
        if (end == std::string_view::npos) end = stretch.size();
        const std::string_view word = stretch.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (isBareNumber(word, decimal)) {
            numberBefore = true;
            continue;
        }
        if (numberLength(word, decimal) > 0 || (numberBefore && !hasDigit(word)))
            return ReferenceRefusalKind::TextAfterSize;
        const std::size_t number = word.find_first_of("0123456789+-.,");
        if (number != 0 && number != std::string_view::npos && numberLength(word.substr(number), decimal) > 0)
            return ReferenceRefusalKind::SignBeforeSize;
        return ReferenceRefusalKind::NotANumber;
    }
    return std::nullopt;
}

// What stands there, shortened to fit on a report line.
std::string shown(std::string_view written) {
    constexpr std::size_t kShown = 40;
    return written.size() <= kShown ? std::string(written) : std::string(written.substr(0, kShown)) + "...";
}

// Checks each item as lesson 3 takes it, against its line.
class ItemCheck {
public:
    ItemCheck(std::string_view text, const ItemReader& reader, DecimalSign sign)
        : text_(text), reader_(reader), decimal_(sign == DecimalSign::Comma ? ',' : '.') {}

    float size(const Item& item) {
        const int line = LineAt(text_, item.start);
        if (item.written.empty()) {
            const std::string_view content = SplitLines(text_)[static_cast<std::size_t>(line - 1)];
            const bool blank = content.find_first_not_of(' ') == std::string_view::npos;
            throw ItemRefusal{
                refusalOf(blank ? ReferenceRefusalKind::EmptyLine : ReferenceRefusalKind::EmptyItem, line)};
        }
        const std::string_view stretch = stretchAround(item.start);
        if (stretch.find('\0') != std::string_view::npos)
            throw ItemRefusal{refusalOf(ReferenceRefusalKind::NulCharacter, line)};
        if (const auto fault = stretchFault(stretch, decimal_))
            throw ItemRefusal{refusalOf(*fault, line, shown(stretch))};
        std::string number = item.written;
        std::replace(number.begin(), number.end(), decimal_, '.');
        const float size = static_cast<float>(numericValue(number));
        if (!(size > 0 && size < kSizeLimit))
            throw ItemRefusal{refusalOf(ReferenceRefusalKind::SizeOutOfRange, line, item.written)};
        return size;
    }

private:
    bool endsStretch(char ch) const { return isLineEnd(ch) || reader_.isSeparator(static_cast<unsigned char>(ch)); }

    std::string_view stretchAround(std::size_t at) const {
        std::size_t start = at;
        while (start > 0 && !endsStretch(text_[start - 1])) --start;
        std::size_t end = at;
        while (end < text_.size() && !endsStretch(text_[end])) ++end;
        std::string_view stretch = text_.substr(start, end - start);
        while (!stretch.empty() && stretch.front() == ' ') stretch.remove_prefix(1);
        while (!stretch.empty() && stretch.back() == ' ') stretch.remove_suffix(1);
        return stretch;
    }

    std::string_view text_;
    const ItemReader& reader_;
    char decimal_;
};

ReferenceRefusalKind conflictKind(LayoutConflict conflict) {
    switch (conflict) {
    case LayoutConflict::PointAfterComma: return ReferenceRefusalKind::PointAfterComma;
    case LayoutConflict::CommaAfterPoint: return ReferenceRefusalKind::CommaAfterPoint;
    default: return ReferenceRefusalKind::CommaAndPoint;
    }
}

}  // namespace

ReferenceReading ReadReferenceText(std::string_view bytes) {
    const std::optional<std::string> decoded = DecodeFileText(bytes);
    if (!decoded) return RefusedReading(refusalOf(ReferenceRefusalKind::HalfUtf16Character));
    const std::string_view text = *decoded;

    ReferenceReading reading;
    std::size_t bodyStart = 0;
    int headerLines = 0;
    const std::string_view firstLine = SplitLines(text).front();
    if (!hasDigit(firstLine)) {
        const std::size_t lineEnd = firstLine.size();
        bodyStart = lineEnd + (text.substr(lineEnd, 2) == "\r\n" ? 2 : lineEnd < text.size() ? 1 : 0);
        headerLines = 1;
        std::string_view written = firstLine;
        while (!written.empty() && (written.back() == ' ' || written.back() == '\t')) written.remove_suffix(1);
        reading.notes.push_back({ReferenceNoteKind::HeaderSkipped, 1, std::string(written), 0});
    }
    const std::string_view body = text.substr(bodyStart);

    const ReferenceLayout layout = DecideReferenceLayout(body);
    if (HasNumberingColumn(body, layout.sign)) return RefusedReading(refusalOf(ReferenceRefusalKind::NumberingColumn));
    if (layout.conflict != LayoutConflict::None)
        return RefusedReading(refusalOf(conflictKind(layout.conflict), layout.conflictLine + headerLines));

    reading.sign = layout.sign;
    ItemReader reader(text, bodyStart, layout.sign);
    ItemCheck check(text, reader, layout.sign);
    int lastLine = 0;
    try {
        for (int k = 0; k < kMeasureCount; ++k) {
            const Item item = reader.next();
            reading.sizes[k] = check.size(item);
            lastLine = LineAt(text, item.start);
            if (reading.sizes[k] > kLargestMicrometerSize)
                reading.notes.push_back({ReferenceNoteKind::BeyondMicrometers, lastLine, item.written, k + 1});
        }
    } catch (const ItemRefusal& refusal) {
        return RefusedReading(refusal.refusal);
    }
    if (hasDigit(reader.rest())) reading.notes.push_back({ReferenceNoteKind::MoreThanTen, lastLine, "", 0});
    return reading;
}
