/*
 * Checks how the settings folders, the data folder and the place for results follow from
 * environment variables and one setting. The variables come from made-up maps through
 * environmentOf. The default place builds on the data home, and the last test chooses between such
 * a default and a named place. The tests compare paths and flags and create no folder themselves.
 */
#include <gtest/gtest.h>

#include <map>

#include "results/results_place.h"
#include "settings/xdg_folders.h"

namespace {

Environment environmentOf(const std::map<std::string, std::string>& variables) {
    // The map is captured by value, so a temporary may be passed in; the pointers handed out point
    // into that copy and last no longer than it does. An unset name gives null, a variable set to
    // nothing gives an empty string.
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

}  // namespace

TEST(XdgFolders, AnUnsetEmptyOrRelativeVariableIsIgnoredAndTheSystemFolderAlwaysCounts) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::string configHome;
        std::vector<std::string> configFolders;
        std::string dataHome;
    };
    // From etc:/a::/b the relative and the empty part drop out, and /etc/xdg comes after /a and
    // /b. A list that already names /etc/xdg keeps it in its place, without a second one at the
    // end.
    const Case cases[] = {
        {{{"HOME", "/home/jan"}}, "/home/jan/.config", {"/etc/xdg"}, "/home/jan/.local/share"},
        {{{"HOME", "/home/jan"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}},
         "/cfg",
         {"/etc/xdg"},
         "/data"},
        {{{"HOME", "/home/jan"}, {"XDG_CONFIG_HOME", ""}, {"XDG_CONFIG_DIRS", ""}, {"XDG_DATA_HOME", ""}},
         "/home/jan/.config",
         {"/etc/xdg"},
         "/home/jan/.local/share"},
        {{{"HOME", "/home/jan"},
          {"XDG_CONFIG_HOME", "cfg"},
          {"XDG_CONFIG_DIRS", "etc:/a::/b"},
          {"XDG_DATA_HOME", "relatief/pad"}},
         "/home/jan/.config",
         {"/a", "/b", "/etc/xdg"},
         "/home/jan/.local/share"},
        {{{"XDG_CONFIG_DIRS", "relatief"}}, "", {"/etc/xdg"}, ""},
        {{{"XDG_CONFIG_DIRS", "/a:/etc/xdg:/b"}}, "", {"/a", "/etc/xdg", "/b"}, ""},
        {{{"HOME", "thuis"}}, "", {"/etc/xdg"}, ""},
    };
    for (const Case& c : cases) {
        const Environment environment = environmentOf(c.variables);
        const std::string label = testing::PrintToString(c.variables);
        EXPECT_EQ(ConfigHome(environment), c.configHome) << label;
        EXPECT_EQ(ConfigFolders(environment, "/etc/xdg"), c.configFolders) << label;
        EXPECT_EQ(DataHome(environment), c.dataHome) << label;
    }
}

TEST(DefaultResultsPlace, BelowTheDataHomeWithItsFoldersMadeOrNowhere) {
    const ResultsPlace place = DefaultResultsPlace(environmentOf({{"XDG_DATA_HOME", "/data"}}));
    EXPECT_EQ(place.path, "/data/schroefmaat/resultaten.csv");
    EXPECT_TRUE(place.makeFolders);
    // A relative HOME gives no data home, so the path is empty rather than relative to the working
    // directory.
    EXPECT_EQ(DefaultResultsPlace(environmentOf({{"HOME", "thuis"}})).path, "");
}

TEST(ResultsPlaceOf, ANamedPlaceMustExistUitKeepsNothingAndNoneTakesTheDefault) {
    const ResultsPlace byDefault{"/home/jan/.local/share/schroefmaat/resultaten.csv", true};
    const SettingOrigin line3 = SettingOrigin::inFile("schroefmaat.conf", 3);
    struct Case {
        Setting setting;
        std::string path;
        bool makeFolders;
    };
    // An empty value takes byDefault with its flag; a named path turns makeFolders off.
    const Case cases[] = {
        {{"", {}}, byDefault.path, true},
        {{"/srv/klas/resultaten.csv", line3}, "/srv/klas/resultaten.csv", false},
        {{"uit", line3}, "", false},
    };
    for (const Case& c : cases) {
        const ResultsPlace place = ResultsPlaceOf(c.setting, byDefault);
        EXPECT_EQ(place.path, c.path) << c.setting.value;
        EXPECT_EQ(place.makeFolders, c.makeFolders) << c.setting.value;
    }
}
