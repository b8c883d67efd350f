#include <gtest/gtest.h>

#include "results/pupil_name.h"
#include "results/results_csv.h"

// Whatever a name holds, it shows as printable text on one line: controls, separators and
// direction overrides as '?', letters of any script as they are.
TEST(PupilName, OnlyPrintableCharactersOnOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Jan de Vries", "Jan de Vries"},
        {"  Jan  ", "Jan"},
        {"Ça\xC4\x9F\xC4\xB1 \xC5\x9E\xC3\xBCkr\xC3\xBC", "Ça\xC4\x9F\xC4\xB1 \xC5\x9E\xC3\xBCkr\xC3\xBC"},
        {"Jan\aB\x1b[2J", "Jan?B?[2J"},
        {"Jan\r\nPiet", "Jan??Piet"},
        {"Jan\xE2\x80\xAEnaaJ", "Jan?naaJ"},  // U+202E
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c",
         "a?b?c"},  // line and paragraph separators
        {"a\xC2\x85"
         "b\xC2\x9B"
         "c",
         "a?b?c"},  // C1 controls
        {"a\xFF"
         "b\xC3"
         "",
         "a?b?"},  // no UTF-8
        {"a\xC0\xAF"
         "b",
         "a??b"},  // an overlong '/'
        {"\xEF\xBB\xBFJan", "?Jan"},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(PupilName(text, 100), name) << text;
    EXPECT_EQ(PupilName("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
}

// From a platform: at most 255 characters, name and number together, on one results line.
TEST(PupilName, APlatformsNameAndNumberMakeOneBoundedName) {
    EXPECT_EQ(PlatformPupilName("Jan", "12"), "Jan (12)");
    EXPECT_EQ(PlatformPupilName("Jan", ""), "Jan");
    EXPECT_EQ(PlatformPupilName("", "12"), "12");
    EXPECT_EQ(PlatformPupilName(",\x01 ", "jdevries"), "jdevries");
    EXPECT_EQ(PlatformPupilName(std::string(1 << 20, 'x'), "12").size(), kLongestPlatformName);
    const std::string line = ReadingResultsLine(
        {"nu", "UTC+01:00", "", PlatformPupilName("Jan\r\nPiet\n", "1\r2"), "browser"}, {1, 2, 3, 4});
    EXPECT_EQ(line.find_first_of("\r\n"), line.size() - 2) << line;
}
