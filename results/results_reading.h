#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Results files read back for the class overview: this program's own files in this layout
// or the previous one (columns are found by their header names), from any pupil's machine,
// so nothing in them is trusted. What cannot be counted is named, never fatal.

// One line, its fields in the order of ResultsColumns (a column its file lacks is empty).
struct ResultsRecord {
    std::vector<std::string> fields;
    std::string source;  // the file and line, for the teacher
    std::string line;    // the line as read, without its line end, when its file has this layout
};

struct ResultsReading {
    std::vector<ResultsRecord> records;
    std::vector<std::string> problems;  // in Dutch, each naming the file and, where it helps, the line
};

// Results files are a school year of lines at most; anything larger is refused unread.
inline constexpr std::uintmax_t kMaxResultsFileSize = 64ULL * 1024 * 1024;

// The lines of a results file's text; name is how the teacher knows the file.
ResultsReading ReadResultsText(const std::string& text, const std::string& name);

// The same from a file: only a regular file of at most kMaxResultsFileSize is read. name is
// how the teacher knows it, the path when empty.
ResultsReading ReadResultsFileAt(const std::string& path, const std::string& name = "");

// A number field as the program writes it (a decimal comma, "24,85", ",5", "10"); nothing for
// an empty field or one that is no plain number.
std::optional<double> NumberIn(const std::string& field);
