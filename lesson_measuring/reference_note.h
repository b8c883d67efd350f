#pragma once
#include <string>

// What the teacher's check says about a file that lesson 3 reads, without refusing it.
enum class ReferenceNoteKind {
    HeaderSkipped,      // line 1, written: a first line without a digit
    GluedToSize,        // line, written, number, measure: "11.97mm", read as 11.97
    ZeroOrBelow,        // line, number, measure
    BeyondMicrometers,  // line, number, measure: a size over kLargestMicrometerSize
    WiderThanTable,     // line, number, measure, size: the table shows it in its "%" form
    MoreThanTen,        // line: where the tenth size stands
    TextAfterTen,       // line: where the tenth size stands; text without a digit after it
};

// The lesson's two micrometers measure 0 - 25 and 25 - 50 mm.
inline constexpr float kLargestMicrometerSize = 50;

struct ReferenceNote {
    ReferenceNoteKind kind = ReferenceNoteKind::HeaderSkipped;
    int line = 0;
    std::string written;
    int measure = 0;     // from 1
    std::string number;  // the size's number as written: "11.97" of "11.97mm"
    float size = 0;      // as read
};

// The note in one Dutch sentence.
std::string NoteText(const ReferenceNote& note);
