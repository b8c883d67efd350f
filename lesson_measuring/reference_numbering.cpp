/*
 * Recognises a column of line numbers by expecting 1, 2, 3, ... as the first item of successive
 * lines, and gives up at the first line that breaks the count.
 */
#include "lesson_measuring/reference_numbering.h"

#include <string>

#include "lesson_measuring/measuring_results.h"
#include "lesson_measuring/reference_layout.h"

namespace {

// The line's first item is count, and something follows it.
bool startsWithCount(std::string_view line, int count, DecimalSign sign) {
    const auto endsFirstItem = [sign](char ch) {
        return ch == ' ' || ch == '\t' || ch == ';' || (ch == ',' && sign == DecimalSign::Point);
    };
    // The caller skips lines of blanks and tabs, so a first character is found here.
    const std::size_t start = line.find_first_not_of(' ');
    std::size_t end = start;
    while (end < line.size() && !endsFirstItem(line[end])) ++end;
    std::string_view item = line.substr(start, end - start);
    // Drops one closing mark: "3)" becomes "3" and matches count 3.
    if (!item.empty() && (item.back() == '.' || item.back() == ')' || item.back() == ':')) item.remove_suffix(1);
    const bool more = line.find_first_not_of(" \t;,", end) != std::string_view::npos;
    return more && item == std::to_string(count);
}

}  // namespace

bool HasNumberingColumn(std::string_view text, DecimalSign sign) {
    int counted = 0;
    for (const std::string_view line : SplitLines(text)) {
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (!startsWithCount(line, counted + 1, sign)) return false;
        if (++counted == kMeasureCount) break;
    }
    // A single line starting with 1 proves no column.
    return counted >= 2;
}
