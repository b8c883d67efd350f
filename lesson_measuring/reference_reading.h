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
    // The two reasons in the old program's English words, which the desktop check explains.
    enum class Cause { Other, FileNotFound, InputPastEnd };
    Cause cause = Cause::Other;

    bool refused() const { return !refusal.empty(); }
};

inline ReferenceReading RefusedReading(std::string refusal, std::string advice = "") {
    ReferenceReading reading;
    reading.refusal = std::move(refusal);
    reading.advice = std::move(advice);
    return reading;
}

inline ReferenceReading FileNotFoundReading() {
    ReferenceReading reading = RefusedReading("File not found");
    reading.cause = ReferenceReading::Cause::FileNotFound;
    return reading;
}

inline ReferenceReading InputPastEndReading() {
    ReferenceReading reading = RefusedReading("Input past end of file");
    reading.cause = ReferenceReading::Cause::InputPastEnd;
    return reading;
}
