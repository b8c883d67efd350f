#include "lesson_measuring/reference_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "display/numeric_value.h"
#include "files/file_text_encoding.h"
#include "lesson_measuring/reference_layout.h"
#include "lesson_measuring/reference_numbering.h"
#include "lesson_measuring/results_table.h"

namespace {

// No number needs more characters; the rest of a longer item is read and dropped.
constexpr std::size_t kMaxItemLength = 255;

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
    std::size_t start = 0;     // offset in the text
    bool afterBlanks = false;  // only blanks stand between it and the item before
};

class ItemReader {
public:
    ItemReader(std::string_view text, std::size_t start, DecimalSign sign) : text_(text), sign_(sign), next_(start) {}

    Item next() {
        int ch = get();
        while (ch == ' ') ch = get();
        if (ch == kEnd) throw ItemRefusal{refusalOf(ReferenceRefusalKind::InputPastEnd)};
        Item item{"", next_ - 1, afterBlanks_};
        afterBlanks_ = false;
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
                afterBlanks_ = true;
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

    // With a decimal comma the comma belongs to the number, so it does not separate.
    bool isSeparator(int ch) const { return ch == ';' || ch == '\t' || (ch == ',' && sign_ == DecimalSign::Point); }

    // What is still to be read.
    std::string_view rest() const { return next_ < text_.size() ? text_.substr(next_) : std::string_view(); }

private:
    static constexpr int kEnd = -1;

    // Past the end too the position moves on, so that unget always steps back one.
    int get() {
        // Through unsigned char, so that no byte of the text can equal kEnd.
        const int ch = next_ < text_.size() ? static_cast<unsigned char>(text_[next_]) : kEnd;
        ++next_;
        return ch;
    }

    void unget() { --next_; }

    std::string_view text_;
    DecimalSign sign_;
    std::size_t next_;
    bool afterBlanks_ = false;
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
            // A second decimal sign ends the number: "24.85.1" has length 5.
            afterDecimal = true;
        } else {
            break;
        }
    }
    // A sign or decimal sign alone is no number.
    return digits == 0 ? 0 : i;
}

// The number at the start of token as numericValue takes it, with an exponent that has
// digits (2.485E1; the "e" of "1e" adds nothing); empty when it holds no number.
std::string_view numberIn(std::string_view token, char decimal) {
    std::size_t i = numberLength(token, decimal);
    if (i == 0) return {};
    if (i < token.size() && std::string_view("EeDd").find(token[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        if (j < token.size() && (token[j] == '+' || token[j] == '-')) ++j;
        const std::size_t digits = j;
        while (j < token.size() && isDigit(token[j])) ++j;
        if (j > digits) i = j;
    }
    return token.substr(0, i);
}

// Why an item without a number is refused: lesson 3 would read it as a size of 0.
ReferenceRefusalKind noNumberFault(const std::string& written, bool afterBlanks, char decimal) {
    if (afterBlanks && !hasDigit(written)) return ReferenceRefusalKind::TextAfterSize;
    const std::size_t number = written.find_first_of("0123456789+-.,");
    if (number != 0 && number != std::string::npos &&
        numberLength(std::string_view(written).substr(number), decimal) > 0)
        return ReferenceRefusalKind::SignBeforeSize;
    return ReferenceRefusalKind::NotANumber;
}

// What stands there, shortened to fit on a report line.
std::string shown(std::string_view written) {
    constexpr std::size_t kShown = 40;
    return written.size() <= kShown ? std::string(written) : std::string(written.substr(0, kShown)) + "...";
}

// An item as lesson 3 takes it.
struct ReadItem {
    float size = 0;
    std::string number;  // as written
    bool glued = false;  // something stands against the number: "11.97mm"
};

// Checks each item as lesson 3 takes it, against its line: refused where the lesson would
// make up a size or shift the ones after it.
class ItemCheck {
public:
    ItemCheck(std::string_view text, const ItemReader& reader, DecimalSign sign)
        : text_(text), reader_(reader), decimal_(sign == DecimalSign::Comma ? ',' : '.') {}

    ReadItem read(const Item& item, int line) const {
        if (item.written.empty()) {
            const std::string_view content = SplitLines(text_)[static_cast<std::size_t>(line - 1)];
            const bool blank = content.find_first_not_of(' ') == std::string_view::npos;
            throw ItemRefusal{
                refusalOf(blank ? ReferenceRefusalKind::EmptyLine : ReferenceRefusalKind::EmptyItem, line)};
        }
        const std::string_view number = numberIn(item.written, decimal_);
        if (number.empty())
            throw ItemRefusal{refusalOf(noNumberFault(item.written, item.afterBlanks, decimal_), line,
                                        shown(stretchAround(item.start)))};
        std::string converted = item.written;
        std::replace(converted.begin(), converted.end(), decimal_, '.');
        const double value = numericValue(converted);
        // Beyond single precision, or too wide for its column, the table cannot show it.
        if (!(std::fabs(value) <= FLT_MAX) || !FitsReferenceColumn(static_cast<float>(value)))
            throw ItemRefusal{refusalOf(ReferenceRefusalKind::SizeBeyondTable, line, item.written)};
        return {static_cast<float>(value), std::string(number), number.size() < item.written.size()};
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

// What the teacher may want to look at in a size that is read.
void noteSize(std::vector<ReferenceNote>& notes, const Item& item, const ReadItem& read, int line, int measure) {
    const auto note = [&](ReferenceNoteKind kind) {
        notes.push_back({kind, line, item.written, measure, read.number, read.size});
    };
    if (read.glued) note(ReferenceNoteKind::GluedToSize);
    if (read.size <= 0) note(ReferenceNoteKind::ZeroOrBelow);
    if (read.size > kLargestMicrometerSize) note(ReferenceNoteKind::BeyondMicrometers);
    if (ResultsTableForm(read.size).front() == '%') note(ReferenceNoteKind::WiderThanTable);
}

// Something other than blanks, separators and control characters.
bool hasText(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) > ' ' && ch != ',' && ch != ';'; });
}

ReferenceRefusalKind conflictKind(LayoutConflict conflict) {
    switch (conflict) {
    case LayoutConflict::PointAfterComma: return ReferenceRefusalKind::PointAfterComma;
    case LayoutConflict::CommaAfterPoint: return ReferenceRefusalKind::CommaAfterPoint;
    // Only BothOnOneLine comes here, as the caller tests for None first.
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
        reading.notes.push_back({ReferenceNoteKind::HeaderSkipped, 1, std::string(written), 0, "", 0});
    }
    const std::string_view body = text.substr(bodyStart);

    const ReferenceLayout layout = DecideReferenceLayout(body);
    if (HasNumberingColumn(body, layout.sign)) return RefusedReading(refusalOf(ReferenceRefusalKind::NumberingColumn));
    if (layout.conflict != LayoutConflict::None)
        return RefusedReading(refusalOf(conflictKind(layout.conflict), layout.conflictLine + headerLines));

    reading.sign = layout.sign;
    ItemReader reader(text, bodyStart, layout.sign);
    const ItemCheck check(text, reader, layout.sign);
    int lastLine = 0;
    try {
        for (int k = 0; k < kMeasureCount; ++k) {
            const Item item = reader.next();
            lastLine = LineAt(text, item.start);
            const ReadItem read = check.read(item, lastLine);
            reading.sizes[k] = read.size;
            noteSize(reading.notes, item, read, lastLine, k + 1);
        }
    } catch (const ItemRefusal& refusal) {
        return RefusedReading(refusal.refusal);
    }
    ReferenceNote after;
    after.line = lastLine;
    if (hasDigit(reader.rest())) {
        after.kind = ReferenceNoteKind::MoreThanTen;
        reading.notes.push_back(after);
    } else if (hasText(reader.rest())) {
        after.kind = ReferenceNoteKind::TextAfterTen;
        reading.notes.push_back(after);
    }
    return reading;
}
