/*
 * Checks how the mastery score is read from its setting's text: a good value comes back as a
 * number, a bad one throws a SettingsError with the full explanation and the place passed in, and
 * a null pointer gives 55.
 */
#include "results/mastery_score.h"

#include <gtest/gtest.h>

#include "settings/settings.h"

namespace {

struct MasteryCase {
    const char* value;
    double score;  // < 0: invalid
};

TEST(MasteryScoreSetting, ANumberFromZeroToAHundredWithAtMostTwoDecimalsAfterAPoint) {
    // An empty text is refused, unlike an unset one. So are a leading zero (055) and a point
    // without digits on both sides, while 100.0 and 100.00 are simply 100.
    const MasteryCase cases[] = {{"55", 55},      {"0", 0},       {"100", 100}, {"72.5", 72.5}, {"99.99", 99.99},
                                 {"100.00", 100}, {"55.555", -1}, {"-1", -1},   {"101", -1},    {"100.01", -1},
                                 {"72,5", -1},    {"abc", -1},    {"", -1},     {" 55", -1},    {"55.", -1},
                                 {"100.0", 100},  {"055", -1},    {".5", -1},   {"5.5.5", -1}};
    for (const MasteryCase& c : cases) {
        if (c.score >= 0) {
            EXPECT_DOUBLE_EQ(MasteryScoreSetting(c.value, "plek", "herstel"), c.score) << c.value;
            continue;
        }
        try {
            MasteryScoreSetting(c.value, "plek", "herstel");
            // Reached only when nothing was thrown; the remaining cases still run.
            ADD_FAILURE() << c.value << " was taken";
        } catch (const SettingsError& error) {
            EXPECT_EQ(error.problem,
                      "SCHROEFMAAT_BEHEERSINGSSCORE moet een getal van 0 tot en met 100, met hoogstens twee cijfers "
                      "achter een punt (geen komma), bijvoorbeeld 55 of 72.5 zijn.")
                << c.value;
            EXPECT_EQ(error.place, "plek");
        }
    }
}

TEST(MasteryScoreSetting, UnsetIsTheDefault) { EXPECT_DOUBLE_EQ(MasteryScoreSetting(nullptr, "", ""), 55); }

}  // namespace
