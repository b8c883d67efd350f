#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "lesson_measuring/measuring_results.h"
#include "lesson_measuring/reference_layout.h"
#include "lesson_measuring/reference_note.h"
#include "lesson_measuring/reference_refusal.h"

// What reading the teacher's file gave: the ten sizes, or why the file is refused. The
// lesson, the desktop check and the web page all show this same result.
struct ReferenceReading {
    MeasureSeries sizes{};
    std::optional<ReferenceRefusal> refusal;
    // For the teacher's check, of a file that is read: a skipped header, sizes to look at.
    std::vector<ReferenceNote> notes;
    // How the file writes its decimals, so the teacher's check shows them so.
    DecimalSign sign = DecimalSign::Point;

    bool refused() const { return refusal.has_value(); }
};

inline ReferenceReading RefusedReading(ReferenceRefusal refusal) {
    ReferenceReading reading;
    reading.refusal = std::move(refusal);
    return reading;
}
