#pragma once
#include <string>
#include <utility>

#include "lesson_measuring/measuring_results.h"

// What reading the teacher's file gave: the ten sizes, or why the file is refused. The
// lesson, the desktop check and the web page all show this same result.
struct ReferenceReading {
    MeasureSeries sizes{};
    // Empty when the sizes were read. Otherwise "File not found", "Input past end of file",
    // "Bestand te groot: ...", the system's reason, or a Dutch sentence naming the line.
    std::string refusal;
    // How to write the file instead (Dutch); empty where the reason says enough.
    std::string advice;

    bool refused() const { return !refusal.empty(); }
};

inline ReferenceReading RefusedReading(std::string refusal, std::string advice = "") {
    ReferenceReading reading;
    reading.refusal = std::move(refusal);
    reading.advice = std::move(advice);
    return reading;
}
