/*
 * Works out from the text alone whether a file writes its sizes with a decimal point or a decimal
 * comma. Each line is cut into pieces and given a sign, and DecideReferenceLayout compares those
 * signs from top to bottom until two disagree. Splitting and line counting share lineEndAt, so a
 * line number always fits the split lines.
 */
#include "lesson_measuring/reference_layout.h"

#include <optional>
#include <vector>

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool partOfNumber(char ch) { return isDigit(ch) || ch == ',' || ch == '.' || ch == '+' || ch == '-'; }

// Whole ("25") or with one decimal comma ("24,85"), with an optional sign. What stands
// around it ("Ø24,85", "24,85mm") is left out, so that such a size is named as written.
bool isCommaNumber(std::string_view token) {
    while (!token.empty() && !partOfNumber(token.front())) token.remove_prefix(1);
    while (!token.empty() && !partOfNumber(token.back())) token.remove_suffix(1);
    // Steps over one leading sign; an empty token starts at 0 and fails the digit test below.
    std::size_t i = token.empty() || (token[0] != '+' && token[0] != '-') ? 0 : 1;
    const std::size_t wholeStart = i;
    while (i < token.size() && isDigit(token[i])) ++i;
    if (i == wholeStart) return false;
    if (i == token.size()) return true;
    if (token[i] != ',') return false;
    // At least one digit must follow the comma, and nothing else after them: "24,85" passes, "24,"
    // and "1,2,3" do not.
    const std::size_t fractionStart = ++i;
    while (i < token.size() && isDigit(token[i])) ++i;
    return i > fractionStart && i == token.size();
}

bool separatesCommaNumbers(char ch) { return ch == ' ' || ch == '\t' || ch == ';'; }

// None leaves the decision to other lines; Both is a conflict by itself.
enum class LineSign { None, Point, Comma, Both };

LineSign signOfLine(std::string_view line) {
    bool commaNumber = false;
    bool otherComma = false;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = start;
        while (end < line.size() && !separatesCommaNumbers(line[end])) ++end;
        const std::string_view piece = line.substr(start, end - start);
        // Pieces without a comma set neither flag. "24,85;25,10" sets commaNumber twice, while "1,
        // 2" gives the piece "1,", which sets otherComma.
        if (piece.find(',') != std::string_view::npos) (isCommaNumber(piece) ? commaNumber : otherComma) = true;
        start = end + 1;
    }
    const bool point = line.find('.') != std::string_view::npos;
    // Tested before the next line, which would otherwise report such a line as a plain Point.
    if (point && commaNumber) return LineSign::Both;
    // A comma outside a decimal number must be a separator, so it outweighs a comma number on the
    // same line.
    if (point || otherComma) return LineSign::Point;
    return commaNumber ? LineSign::Comma : LineSign::None;
}

// The length of the line end at this offset: 2 for CR LF, 1 for CR or LF, 0 for none.
std::size_t lineEndAt(std::string_view text, std::size_t i) {
    if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    return text[i] == '\n' ? 1 : 0;
}

}  // namespace

// The views point into text, which must outlive them. There is always at least one line: empty
// text gives one empty line, and "24\n" gives "24" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < text.size() && lineEndAt(text, end) == 0) ++end;
        lines.push_back(text.substr(start, end - start));
        if (end == text.size()) return lines;
        start = end + lineEndAt(text, end);
    }
}

ReferenceLayout DecideReferenceLayout(std::string_view text) {
    std::optional<DecimalSign> decided;
    int line = 0;
    for (const std::string_view content : SplitLines(text)) {
        ++line;
        const LineSign sign = signOfLine(content);
        // A conflict before any decision reports Point as its sign.
        const DecimalSign first = decided.value_or(DecimalSign::Point);
        if (sign == LineSign::Both) return {first, LayoutConflict::BothOnOneLine, line};
        if (sign == LineSign::None) continue;
        const DecimalSign now = sign == LineSign::Comma ? DecimalSign::Comma : DecimalSign::Point;
        if (!decided) decided = now;
        if (now != *decided) {
            return {*decided,
                    now == DecimalSign::Point ? LayoutConflict::PointAfterComma : LayoutConflict::CommaAfterPoint,
                    line};
        }
    }
    return {decided.value_or(DecimalSign::Point), LayoutConflict::None, 0};
}

int LineAt(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size();) {
        const std::size_t end = lineEndAt(text, i);
        if (end > 0) ++line;
        i += end > 0 ? end : 1;
    }
    return line;
}
