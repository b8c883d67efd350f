#include <gtest/gtest.h>

#include <map>

#include "app/results_place.h"

TEST(DefaultResultsPath, TheUsersDataFolderAsTheBaseDirectoriesSay) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* path;
    };
    const Case cases[] = {
        {"/data", "/home/jan", "/data/schroefmaat/resultaten.csv"},
        {nullptr, "/home/jan", "/home/jan/.local/share/schroefmaat/resultaten.csv"},
        {"", "/home/jan", "/home/jan/.local/share/schroefmaat/resultaten.csv"},
        {"relatief/pad", "/home/jan", "/home/jan/.local/share/schroefmaat/resultaten.csv"},
        {nullptr, nullptr, ""},
        {nullptr, "thuis", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultResultsPath(c.dataHome, c.home), c.path)
            << (c.dataHome ? c.dataHome : "unset") << " " << (c.home ? c.home : "unset");
    }
}

TEST(ResultsPlaceOf, TheDefaultMakesItsFoldersANamedPlaceMustExistAndUitKeepsNothing) {
    const std::map<std::string, std::string> variables = {{"HOME", "/home/jan"}};
    const Environment environment = [&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    struct Case {
        Setting setting;
        std::string path;
        bool makeFolders;
    };
    const Case cases[] = {
        {{"", kDefaultOrigin}, "/home/jan/.local/share/schroefmaat/resultaten.csv", true},
        {{"/srv/klas/resultaten.csv", "schroefmaat.conf, regel 3"}, "/srv/klas/resultaten.csv", false},
        {{"uit", "schroefmaat.conf, regel 3"}, "", false},
    };
    for (const Case& c : cases) {
        const ResultsPlace place = ResultsPlaceOf(c.setting, environment);
        EXPECT_EQ(place.path, c.path) << c.setting.value;
        EXPECT_EQ(place.makeFolders, c.makeFolders) << c.setting.value;
    }
}
