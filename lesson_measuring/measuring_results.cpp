/*
 * Judges one entry and stores its number, verdict and error together.
 */
#include "lesson_measuring/measuring_results.h"

Verdict RecordMeasure(MeasuringResults& results, int measureIndex, double entered) {
    const Verdict verdict = JudgeMeasure(entered, results.ReferenceSizes[measureIndex - 1]);
    results.MeasuredSizes[measureIndex - 1] = static_cast<float>(entered);
    results.Verdicts[measureIndex - 1] = verdict;
    // The count only rises, so each measure is recorded once.
    if (verdict != Verdict::Right) results.ErrorCount += 1;
    return verdict;
}
