#include <gtest/gtest.h>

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
