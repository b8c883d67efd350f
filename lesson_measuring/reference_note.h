#pragma once
#include <string>

// What the teacher's check says about a file that lesson 3 reads, without refusing it.
enum class ReferenceNoteKind {
    HeaderSkipped,      // line 1, written: a first line without a digit
    BeyondMicrometers,  // line, written, measure: a size over kLargestMicrometerSize
    MoreThanTen,        // line: where the tenth size stands
};

// The lesson's two micrometers measure 0 - 25 and 25 - 50 mm.
inline constexpr float kLargestMicrometerSize = 50;

struct ReferenceNote {
    ReferenceNoteKind kind = ReferenceNoteKind::HeaderSkipped;
    int line = 0;
    std::string written;
    int measure = 0;  // from 1
};

// The note in one Dutch sentence.
std::string NoteText(const ReferenceNote& note);
