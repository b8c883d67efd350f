#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "settings/settings_file.h"
#include "settings/teacher_code.h"

// Any text gives valid settings or an invalid-setting message that says what, where (a line
// that exists) and how to mend it; nothing else may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string fileName = "schroefmaat.conf";
    Settings settings;
    try {
        ApplySettingsText(text, fileName, SettingsFileKind::School, settings);
        std::string hash = settings.teacherCodeHash.value;
        fuzzCheck(TakeTeacherCodeHash(hash) && hash == settings.teacherCodeHash.value, "the code is kept as its hash");
        fuzzCheck(!settings.referenceFile.value.empty(), "a reference file is named");
    } catch (const SettingsError& error) {
        fuzzCheck(!error.problem.empty() && !error.mend.empty(), "the message says what and how");
        fuzzCheck(error.place.compare(0, fileName.size(), fileName) == 0, "the message names the file");
        if (error.place.size() > fileName.size()) {
            const long line = std::stol(error.place.substr(error.place.rfind(' ') + 1));
            fuzzCheck(line >= 1 && line <= std::count(text.begin(), text.end(), '\n') + 1, "the line exists");
        }
    }
    return 0;
}
