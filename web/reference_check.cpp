// The reference file as lesson 3 will read it, for the teacher's panel on the page: the same
// reading, of the same handed-over file, the moment the file is loaded or picked.
#include <emscripten.h>

#include <string>

#include "display/number_forms.h"
#include "lesson_measuring/reference_file.h"
#include "web/handed_reference_file.h"
#include "web/page_boundary.h"

namespace {

ReferenceReading lastReading;
std::string answer;

}  // namespace

// Reads the file afresh; true when lesson 3 can begin with it.
extern "C" EMSCRIPTEN_KEEPALIVE bool webReadReferenceFile() {
    lastReading = ReadReferenceSizes(HandedReferenceFile().read());
    return !lastReading.refused();
}

// Of the last reading: the ten sizes in the lesson's free form, a line each; or the reason
// and the advice.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webReferenceFileText() {
    answer.clear();
    if (lastReading.refused()) {
        const std::string advice = RefusalAdvice(*lastReading.refusal);
        answer = RefusalReason(*lastReading.refusal) + (advice.empty() ? "" : "\n" + advice);
        return answer.c_str();
    }
    for (const float size : lastReading.sizes) answer += (answer.empty() ? "" : "\n") + bareNumberForm(size);
    return answer.c_str();
}

// Of the last reading: what the teacher may want to look at, a line each (NoteText).
extern "C" EMSCRIPTEN_KEEPALIVE const char* webReferenceFileNotes() {
    answer.clear();
    for (const ReferenceNote& note : lastReading.notes) answer += (answer.empty() ? "" : "\n") + NoteText(note);
    return answer.c_str();
}
