#pragma once
#include <cstdint>
#include <string>

// Why lesson 3 does not read the teacher's file. Each has one row of texts in
// reference_refusal.cpp.
enum class ReferenceRefusalKind {
    FileNotFound,
    InputPastEnd,
    System,      // the system's reason for error
    NotRegular,  // a FIFO or a device
    TooLarge,    // bytes
    HalfUtf16Character,
    NulCharacter,  // line
    PointAfterComma,
    CommaAfterPoint,
    CommaAndPoint,
    NumberingColumn,
    EmptyLine,        // line
    EmptyItem,        // line: two separators in a row
    NotANumber,       // line, written
    TextAfterSize,    // line, written: a unit standing apart ("11,97 mm"), read as a size
    SignBeforeSize,   // line, written: "Ø11,97"
    SizeBeyondTable,  // line, written: too wide for the results table's column
};

struct ReferenceRefusal {
    ReferenceRefusalKind kind = ReferenceRefusalKind::FileNotFound;
    int line = 0;              // from 1
    std::string written;       // what stands there, as written
    std::uintmax_t bytes = 0;  // the size of a file too large
    int error = 0;             // the errno
};

// The report's first line: "File not found", "Input past end of file", the system's reason,
// or a Dutch sentence naming the line.
std::string RefusalReason(const ReferenceRefusal& refusal);

// What an English report name means, in Dutch, for the teacher's check; empty for the others.
std::string RefusalMeaning(const ReferenceRefusal& refusal);

// How to write the file instead (Dutch); empty where the reason says enough.
std::string RefusalAdvice(const ReferenceRefusal& refusal);
