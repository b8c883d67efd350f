#pragma once
#include <string_view>
#include <vector>

enum class DecimalSign { Point, Comma };

// How a reference file writes its sizes, decided by its lines. A line without a point that
// holds only numbers with at most one comma between digits, at least one with a comma
// ("24,85", " 9,9 ", "24,85;25,10", also with a sign or unit around it: "Ø24,85",
// "24,85mm"), writes them with a decimal comma; a line with a point,
// or with a comma in no such number ("1,2,3", "1, 2"), with a point; other lines ("25",
// empty) say nothing. The first line that says something decides. A later line that says
// the other, or a line with both a point and a decimal-comma number ("24,85 25.10"), is the
// conflict, numbered from 1.
enum class LayoutConflict { None, PointAfterComma, CommaAfterPoint, BothOnOneLine };

struct ReferenceLayout {
    DecimalSign sign = DecimalSign::Point;
    LayoutConflict conflict = LayoutConflict::None;
    int conflictLine = 0;
};

ReferenceLayout DecideReferenceLayout(std::string_view text);

// The lines of text, without their line ends; CR LF, CR and LF each end a line.
std::vector<std::string_view> SplitLines(std::string_view text);

// The line (from 1) that the character at this offset stands on; CR LF, CR and LF each end
// a line.
int LineAt(std::string_view text, std::size_t offset);
