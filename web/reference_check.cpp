// The reference file as lesson 3 will read it, for the teacher's panel on the page: the same
// reading, called on the same file, the moment the file is loaded or picked.
#include <emscripten.h>

#include <string>

#include "display/number_forms.h"
#include "lesson_measuring/reference_file.h"

// "sizes" and the ten sizes in the lesson's free form, a line each; or "fault", the reason
// and the advice.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webReadReferenceFile() {
    static std::string answer;
    const ReferenceReading reading = ReadReferenceFile(kReferenceFileName);
    if (reading.refused()) {
        answer = "fault\n" + reading.refusal + (reading.advice.empty() ? "" : "\n" + reading.advice);
        return answer.c_str();
    }
    answer = "sizes";
    for (const float size : reading.sizes) answer += "\n" + bareNumberForm(size);
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE double webReferenceFileMaxBytes() {
    return static_cast<double>(kReferenceFileMaxBytes);
}
