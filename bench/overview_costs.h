#pragma once
#include <cstdint>
#include <string>

// The class overview against its yardstick, on a school year of results: a file of `lines`
// lines written as the program writes them, 30 pupils, both lessons.
struct OverviewCosts {
    double overviewSeconds;  // schroefmaat --overzicht on the file: read, count, page and combined file written
    double plainCsvSeconds;  // a plain CSV parser reading the same file into rows of fields
};

OverviewCosts MeasureOverviewCosts(int lines);

// The overview's peak memory on the largest file it reads (64 MiB), each run in a process of
// its own: a file of lines as the program writes them, and a file of nothing but bad lines,
// against the file read into memory and nothing else done.
struct OverviewMemory {
    double validMegabytes;  // peak resident size, MB
    double floodMegabytes;
    double readAloneMegabytes;
    std::uintmax_t floodPageBytes;  // what the flood made: the page, and lines on standard error
    long floodErrorLines;
};

OverviewMemory MeasureOverviewMemory();
