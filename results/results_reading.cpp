#include "results/results_reading.h"

#include <pwd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unordered_map>

#include "files/small_file.h"
#include "results/line_check.h"
#include "results/read_permission.h"
#include "results/results_csv.h"
#include "results/results_place.h"

namespace {

// The columns that make a file one of ours, in either layout.
constexpr const char* kRequired[] = {"Datum en tijd", "Computer", "Les"};

// Splits text into rows of fields at ';' and line ends outside quotes, as a spreadsheet
// reads it; a row that ends without a line end is flagged, so a cut-off last line is seen.
struct Row {
    std::vector<std::string> fields;
    int line = 0;
    bool ended = false;
    std::size_t begin = 0;  // where the row's text starts, and where its line end does
    std::size_t end = 0;
};

class RowReader {
public:
    // expected: how many fields a row has (the header's), room for them taken at once.
    RowReader(const std::string& text, std::size_t expected) : text_(text), expected_(expected) {
        if (text_.compare(0, kCsvByteOrderMark.size(), kCsvByteOrderMark) == 0) at_ = kCsvByteOrderMark.size();
    }

    bool next(Row& row) {
        if (at_ >= text_.size()) return false;
        row.fields.clear();
        row.fields.reserve(expected_);
        row.fields.emplace_back();
        row.line = line_;
        row.ended = false;
        row.begin = at_;
        bool quoted = false;
        while (at_ < text_.size()) {
            const char ch = text_[at_++];
            if (quoted) {
                if (ch == '"' && at_ < text_.size() && text_[at_] == '"') {
                    row.fields.back() += '"';
                    ++at_;
                } else if (ch == '"') {
                    quoted = false;
                } else {
                    if (ch == '\n') ++line_;
                    row.fields.back() += ch;
                }
            } else if (ch == '"' && row.fields.back().empty()) {
                quoted = true;
            } else if (ch == ';') {
                row.fields.emplace_back();
            } else if (ch == '\n' || ch == '\r') {
                row.end = at_ - 1;
                if (ch == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
                ++line_;
                row.ended = true;
                return true;
            } else {
                // The plain run up to the next separator, quote or line end, at once.
                const std::size_t end = text_.find_first_of(";\"\r\n", at_);
                const std::size_t stop = end == std::string::npos ? text_.size() : end;
                row.fields.back().append(text_, at_ - 1, stop - at_ + 1);
                at_ = stop;
            }
        }
        return true;
    }

private:
    const std::string& text_;
    std::size_t expected_;
    std::size_t at_ = 0;
    int line_ = 1;
};

std::string lineOf(const std::string& name, int line) { return name + ", regel " + std::to_string(line); }

bool contains(const Row& row, const std::string& name) {
    for (const std::string& field : row.fields) {
        if (field == name) return true;
    }
    return false;
}

bool isBlank(const Row& row) { return row.fields.size() == 1 && row.fields[0].empty(); }

std::string reasonOf(int error) {
    switch (error) {
    case ENOENT: return "het bestand bestaat niet";
    case EACCES:
    case EPERM: return "geen toestemming om het te lezen";
    case EISDIR: return "het is een map";
    default: return std::strerror(error);
    }
}

// The first kShownProblemsPerFile problems of a file, then only their number.
class FileProblems {
public:
    FileProblems(std::vector<std::string>& problems, const std::string& name) : problems_(problems), name_(name) {}

    // Once the file is read: how many more there were.
    void end() {
        if (more_ > 0) problems_.push_back(name_ + ": en nog " + std::to_string(more_) + " regels die niet meetellen.");
    }

    void add(std::string problem) {
        if (shown_ < kShownProblemsPerFile) {
            problems_.push_back(std::move(problem));
            ++shown_;
        } else {
            ++more_;
        }
    }

private:
    std::vector<std::string>& problems_;
    const std::string& name_;
    int shown_ = 0;
    long long more_ = 0;
};

std::string ownerName(uid_t owner) {
    const passwd* user = ::getpwuid(owner);
    return user != nullptr && user->pw_name != nullptr ? user->pw_name : std::to_string(owner);
}

}  // namespace

ResultsReading ReadResultsText(const std::string& text, const std::string& name,
                               const std::optional<std::string>& account) {
    ResultsReading reading;
    if (text.find('\0') != std::string::npos) {
        reading.problems.push_back(name + ": geen tekst, dus geen resultatenbestand van schroefmaat.");
        return reading;
    }
    RowReader rows(text, ResultsColumns().size());
    Row header;
    if (!rows.next(header) || isBlank(header)) {
        reading.problems.push_back(name + ": het bestand is leeg.");
        return reading;
    }
    // Where each of the file's columns goes in ours; -1: a column we do not know.
    const std::vector<std::string>& ours = ResultsColumns();
    std::unordered_map<std::string, int> ourIndex;
    for (std::size_t i = 0; i < ours.size(); ++i) ourIndex[ours[i]] = static_cast<int>(i);
    std::vector<int> into;
    std::size_t known = 0;
    for (const std::string& field : header.fields) {
        const auto found = ourIndex.find(field);
        into.push_back(found == ourIndex.end() ? -1 : found->second);
        if (found != ourIndex.end()) ++known;
    }
    bool isOurs = known >= std::size(kRequired);
    for (const char* required : kRequired) isOurs = isOurs && contains(header, required);
    if (!isOurs) {
        reading.problems.push_back(name +
                                   ": de eerste regel is niet de kop van een resultatenbestand van schroefmaat; het "
                                   "bestand telt niet mee.");
        return reading;
    }

    // This layout's own file: each row's fields are the record's as they are.
    bool sameLayout = header.fields.size() == ours.size();
    for (std::size_t i = 0; i < into.size() && sameLayout; ++i) sameLayout = into[i] == static_cast<int>(i);
    FileProblems problems(reading.problems, name);
    Row row;
    while (rows.next(row)) {
        if (isBlank(row)) continue;
        if (row.fields.size() != header.fields.size()) {
            const char* why = !row.ended && row.fields.size() < header.fields.size() ? "afgebroken" : "verkeerd";
            problems.add(lineOf(name, row.line) + ": " + why + " (" + std::to_string(row.fields.size()) +
                         " velden, de kop heeft er " + std::to_string(header.fields.size()) +
                         "); de regel telt niet mee.");
            continue;
        }
        ResultsRecord record;
        if (sameLayout) {
            record.fields.swap(row.fields);
        } else {
            record.fields.resize(ours.size());
            for (std::size_t i = 0; i < row.fields.size(); ++i) {
                if (into[i] >= 0) record.fields[static_cast<std::size_t>(into[i])] = std::move(row.fields[i]);
            }
        }
        // Judged before it is kept: a file of bad lines must not take room line by line.
        if (const auto why = WhyLineNotCounted(record.fields, account)) {
            problems.add(lineOf(name, row.line) + ": " + *why + "; de regel telt niet mee.");
            if (sameLayout) row.fields.swap(record.fields);
            continue;
        }
        record.source = lineOf(name, row.line);
        if (sameLayout) record.line = text.substr(row.begin, row.end - row.begin);
        reading.records.push_back(std::move(record));
    }
    problems.end();
    return reading;
}

ResultsReading ReadResultsFileAt(const std::string& path, const std::string& name, ResultsFileFound found) {
    const std::string& shown = name.empty() ? path : name;
    // Without blocking, so a FIFO named here cannot hold the overview up.
    const SmallFile file = ReadSmallFile(path, kMaxResultsFileSize);
    std::string why;
    ResultsReading reading;
    switch (file.fault) {
    case FileFault::None: {
        const auto slash = path.find_last_of('/');
        const auto named = AccountInClassFileName(slash == std::string::npos ? path : path.substr(slash + 1));
        if (!named && found == ResultsFileFound::Named) return ReadResultsText(file.bytes, shown);
        // Judged on what was opened: another pupil may have made it, or linked it here.
        const std::string owner = AccountAsInFileName(ownerName(file.owner));
        if (named && *named != owner)
            why = "het bestand is van de account " + owner + ", niet van " + *named;
        else if (file.links != 1)
            why = "het bestand heeft " + std::to_string(file.links) + " namen (een harde koppeling)";
        else
            return ReadResultsText(file.bytes, shown, owner);
        break;
    }
    case FileFault::System:
        why = reasonOf(file.error);
        if (file.error == EACCES || file.error == EPERM) {
            const std::string cause = ReadPermissionCause(path);
            if (!cause.empty()) why += " (" + cause + ")";
        }
        reading.unreadable = true;
        break;
    case FileFault::Folder: why = reasonOf(EISDIR); break;
    case FileFault::NotRegular: why = "het is geen gewoon bestand"; break;
    case FileFault::TooLarge: why = "het is groter dan 64 MiB (" + std::to_string(file.size) + " bytes)"; break;
    }
    reading.problems.push_back(shown + ": " + why + "; het bestand telt niet mee.");
    return reading;
}

std::optional<double> NumberIn(const std::string& field) {
    // A school year has half a million of these fields. The program's own forms (digits, a
    // comma, digits; at most 15 digits) are exact as a whole number divided by a power of
    // ten, which IEEE division rounds as a correct reading does; others go through strtod.
    constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* at = field.data() + (field[0] == '-' ? 1 : 0);
    const char* const end = field.data() + field.size();
    unsigned long long whole = 0;
    const char* comma = nullptr;
    int digits = 0;
    for (; at != end && digits <= 15; ++at) {
        if (*at >= '0' && *at <= '9') {
            whole = whole * 10 + static_cast<unsigned>(*at - '0');
            ++digits;
        } else if (*at == ',' && comma == nullptr) {
            comma = at;
        } else {
            break;
        }
    }
    if (at == end && digits > 0 && digits <= 15) {
        const long decimals = comma == nullptr ? 0 : end - comma - 1;
        const double value = static_cast<double>(whole) / kPowers[decimals];
        return field[0] == '-' ? -value : value;
    }
    char text[48];
    if (field.empty() || field.size() >= sizeof text) return std::nullopt;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char ch = field[i];
        const bool plain = (ch >= '0' && ch <= '9') || ch == ',' || ch == '.' || ch == '-' || ch == '+' || ch == 'e';
        if (!plain) return std::nullopt;
        text[i] = ch == ',' ? '.' : ch;
    }
    text[field.size()] = '\0';
    char* read = nullptr;
    const double value = std::strtod(text, &read);
    if (read != text + field.size()) return std::nullopt;
    return value;
}
