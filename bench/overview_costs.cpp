/*
 * Measures the class overview in time and in peak memory, on result files it makes up itself in a
 * temporary folder. For time, the overview and a plain CSV reader take turns on the same file,
 * three rounds each, and the medians are returned. For memory, each piece of work runs in a forked
 * child, whose peak the parent reads once it has ended. Both measurements make the temporary
 * folder the working directory, because the overview leaves its page there, and afterwards restore
 * the old one and delete the folder.
 */
#include "bench/overview_costs.h"

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "results/class_overview_command.h"
#include "results/results_csv.h"
#include "results/results_reading.h"
#include "tests/support/clocks.h"

namespace {

// Builds the text of a results file, the same for the same number of lines, so runs can be
// compared. Even lines are reading results and odd ones measuring results. As 30 is even, a
// pupil's number is odd or even along with the line's, so each pupil has lines of one kind only.
std::string schoolYear(int lines) {
    std::string text = ResultsHeader();
    for (int i = 0; i < lines; ++i) {
        const std::string pupil = "leerling " + std::to_string(i % 30);
        char when[32];
        std::snprintf(when, sizeof when, "2026-%02d-%02d %02d:%02d:00", 9 + i / 3000, 1 + i / 100 % 28, 8 + i % 8,
                      i % 60);
        const ResultsStamp stamp{when, "UTC+02:00", "ll" + std::to_string(i % 30), pupil,
                                 "pc" + std::to_string(i % 12)};
        if (i % 2 == 0) {
            text += ReadingResultsLine(stamp, {float(i % 11), float(i % 7), float(i % 5), 6.5f});
            continue;
        }
        MeasuringResults results;
        for (int k = 0; k < kMeasureCount; ++k) {
            results.ReferenceSizes[k] = 9.85f + static_cast<float>(k);
            results.EntryTexts[k] = std::to_string(9 + k) + "." + std::to_string(80 + (i + k) % 10);
            results.Verdicts[k] = (i + k) % 3 == 0 ? Verdict::TooSmall : Verdict::Right;
        }
        results.ErrorCount = 3;
        text += MeasuringResultsLine(stamp, results);
    }
    return text;
}

// The yardstick: the file into memory, then rows of fields at ';' and line ends, quotes
// taken off; nothing counted, checked or written.
std::size_t plainCsvRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // Starts with one row holding one empty field, and each line end opens another. A text that
    // ends in a line end therefore counts one row more than its lines: "a;b\n" gives 2.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            // Inside quotes a doubled quote stands for one quote character, and the second is
            // skipped so that it does not close the field.
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                rows.back().back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && ch == ';') {
            rows.back().emplace_back();
        } else if (!quoted && ch == '\n') {
            rows.emplace_back(1);
        } else if (quoted || ch != '\r') {
            rows.back().back() += ch;
        }
    }
    return rows.size();
}

}  // namespace

OverviewCosts MeasureOverviewCosts(int lines) {
    namespace fs = std::filesystem;
    // Kept as a string of its own because mkdtemp writes the folder's real name over the six X's.
    std::string folder = (fs::temp_directory_path() / "schroefmaat-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return {0, 0};
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const std::string file = folder + "/resultaten.csv";
    // The unnamed stream is closed at the end of this statement, so the whole file is written
    // before it is read.
    std::ofstream(file, std::ios::binary) << schoolYear(lines);
    std::vector<double> overview, plain;
    for (int round = 0; round < 3; ++round) {
        std::ostringstream out, errors;
        double start = wallSeconds();
        // With a file named, no settings are read.
        MakeClassOverview(
            {file}, [](const char*) -> const char* { return nullptr; }, "", out, errors);
        overview.push_back(wallSeconds() - start);
        start = wallSeconds();
        // Volatile, so that the compiler cannot drop the parse as work without a result.
        volatile std::size_t rows = plainCsvRead(file);
        (void)rows;
        plain.push_back(wallSeconds() - start);
    }
    fs::current_path(previous);
    fs::remove_all(folder);
    return {median(overview), median(plain)};
}

namespace {

// The peak resident size of work done in a child process, in MB.
template <typename Work>
double peakMegabytesOf(Work work) {
    // The child leaves through _exit, so output still buffered from the parent is not written a
    // second time. wait4 gives the usage of this child alone, where RUSAGE_CHILDREN would give the
    // largest of all children so far. A failed fork or wait gives 0.
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kB
}

// Errors go to a file, which keeps them out of the child's peak memory and lets the parent count
// them after the child has gone.
void overviewOf(const std::string& file, const std::string& errorsFile) {
    std::ostringstream out;
    std::ofstream errors(errorsFile);
    // With a file named, no settings are read.
    MakeClassOverview(
        {file}, [](const char*) -> const char* { return nullptr; }, "", out, errors);
}

}  // namespace

OverviewMemory MeasureOverviewMemory() {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "schroefmaat-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return {};
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    // The average line over a sample, header included, plus one for the part lost in the division:
    // 100450 bytes would give 101.
    const std::size_t bytesPerLine = schoolYear(1000).size() / 1000 + 1;
    const std::string valid = folder + "/geldig.csv", flood = folder + "/vloed.csv";
    std::ofstream(valid, std::ios::binary)
        << schoolYear(static_cast<int>((kMaxResultsFileSize - ResultsHeader().size()) / bytesPerLine));
    {
        // The text lives in this block only, so it is freed before the forks below; a child starts
        // out with its parent's memory. Lines of 3 bytes fill the file to within 2 bytes of the
        // limit.
        std::string text = ResultsHeader();
        while (text.size() + 3 <= kMaxResultsFileSize) text += ";\r\n";
        std::ofstream(flood, std::ios::binary) << text;
    }
    OverviewMemory memory{};
    memory.readAloneMegabytes = peakMegabytesOf([&] {
        std::ifstream in(valid, std::ios::binary);
        volatile std::size_t size = std::string((std::istreambuf_iterator<char>(in)), {}).size();
        (void)size;
    });
    memory.validMegabytes = peakMegabytesOf([&] { overviewOf(valid, folder + "/geldig.err"); });
    memory.floodMegabytes = peakMegabytesOf([&] { overviewOf(flood, folder + "/vloed.err"); });
    // Both overview runs write a page of this name, so the flood must run last for this to be its
    // size.
    memory.floodPageBytes = fs::file_size(folder + "/klasoverzicht.html");
    std::ifstream errors(folder + "/vloed.err");
    for (std::string line; std::getline(errors, line);) ++memory.floodErrorLines;
    fs::current_path(previous);
    fs::remove_all(folder);
    return memory;
}
