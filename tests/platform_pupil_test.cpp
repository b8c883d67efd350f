#include "results/platform_pupil.h"

#include <gtest/gtest.h>

namespace {

// Whatever of the name and number a platform gives, the pupil is named by what says something.
TEST(PlatformPupil, TheNameWhenItHasALetterElseTheNumber) {
    const struct {
        const char* name;
        const char* id;
        const char* pupil;
    } cases[] = {
        {"Jansen, Piet", "4711", "Jansen, Piet (4711)"},
        {"Jansen, Piet", "", "Jansen, Piet"},
        {", ", "jdevries", "jdevries"},
        {"", "4711", "4711"},
        {"", "", ""},
        {", ", " ", ""},
        {"12, 34", "jdevries", "jdevries"},
        {"Çelik, Ayşe", "88", "Çelik, Ayşe (88)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatformPupil(c.name, c.id), c.pupil) << '"' << c.name << "\" \"" << c.id << '"';
}

}  // namespace
