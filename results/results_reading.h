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

// What is not counted, named: of one file at most kShownProblemsPerFile reasons, then how
// many more, so a file of bad lines costs no more than a file of a few.
inline constexpr int kShownProblemsPerFile = 20;

struct ResultsReading {
    std::vector<ResultsRecord> records;
    std::vector<std::string> problems;  // in Dutch, each naming the file and, where it helps, the line
    bool unreadable = false;            // the file could not be read at all (not there, no permission)
};

// Results files are a school year of lines at most; anything larger is refused unread.
inline constexpr std::uintmax_t kMaxResultsFileSize = 64ULL * 1024 * 1024;

// The lines of a results file's text that count (WhyLineNotCounted); name is how the teacher
// knows the file, account the account it belongs to as a class file name writes it (none:
// lines of any account count).
ResultsReading ReadResultsText(const std::string& text, const std::string& name,
                               const std::optional<std::string>& account = std::nullopt);

// Where a results file was found: named on its own, or in a class folder, where any pupil
// may have put any file.
enum class ResultsFileFound { Named, InClassFolder };

// The same from a file: only a regular file of at most kMaxResultsFileSize is read. name is
// how the teacher knows it, the path when empty. A file named as a class file (ClassFileName)
// or found in a class folder counts only while it is its account's own: its owner the account
// in its name (or, by any other name, the account whose lines it holds), of one name in the
// file system; its lines only as they name that account.
ResultsReading ReadResultsFileAt(const std::string& path, const std::string& name = "",
                                 ResultsFileFound found = ResultsFileFound::Named);

// A number field as the program writes it (a decimal comma, "24,85", ",5", "10"); nothing for
// an empty field or one that is no plain number.
std::optional<double> NumberIn(const std::string& field);
