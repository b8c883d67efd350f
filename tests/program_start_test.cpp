/*
 * Runs the program's start over settings files in scratch folders, checking how a bad setting is
 * reported and where results go. StartOver writes the file and supplies the environment and the
 * error output through callbacks that capture it, so it is kept alive beside the ProgramStart it
 * makes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/program_start.h"
#include "tests/display_test_support.h"
#include "tests/scratch_folder.h"

namespace {

// A start over a settings file of the given text in a scratch folder of its own.
struct StartOver {
    explicit StartOver(const std::string& settingsText) {
        const std::filesystem::path folder = scratch.path() / "schroefmaat";
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before start() is called.
        std::ofstream(folder / "schroefmaat.conf") << settingsText;
        variables = {{"XDG_CONFIG_HOME", scratch.path().string()}, {"XDG_CONFIG_DIRS", scratch.path().string()}};
    }
    ProgramStart start() {
        return ProgramStart(
            [this](const char* name) -> const char* {
                // Looks in the map at call time, so a test can change variables after
                // construction. A missing name gives null, as getenv does.
                const auto found = variables.find(name);
                return found == variables.end() ? nullptr : found->second.c_str();
            },
            scratch.path().string(), CodeInEnvironment(), "schroefmaat-test",
            [this](const std::string& line) { errors << line << '\n'; });
    }
    ScratchFolder scratch{"schroefmaat-start"};
    std::map<std::string, std::string> variables;
    std::ostringstream errors;
};

}  // namespace

TEST(ProgramStart, AnInvalidSettingIsSaidAtOnceAndShownOnItsPage) {
    StartOver over("leraarscode = GEHEIMPJE\n");
    const ProgramStart start = over.start();
    ASSERT_NE(start.invalid(), nullptr);
    EXPECT_EQ(over.errors.str().rfind("schroefmaat-test: ongeldige instelling in ", 0), 0u) << over.errors.str();
    EXPECT_NE(over.errors.str().find("schroefmaat.conf, regel 1"), std::string::npos) << over.errors.str();
    // The message names the file and line, but must not repeat the teacher's code that was typed
    // there.
    EXPECT_EQ(over.errors.str().find("GEHEIM"), std::string::npos) << over.errors.str();

    TestDisplay t;
    t.backend.queueKey(" ");
    EXPECT_EQ(start.run(t.display, {}), 2);
}

TEST(ProgramStart, ResultsGoWhereTheSettingsSayOrToTheFrontEndsOwnPlace) {
    const ResultsPlace byDefault{"/data/schroefmaat/resultaten.csv", true};
    struct Case {
        std::string settingsText;
        std::string path;
    };
    const Case cases[] = {
        {"# niets\n", byDefault.path},
        {"resultaten = uit\n", ""},
        {"resultaten = /srv/klas.csv\n", "/srv/klas.csv"},
    };
    for (const Case& c : cases) {
        StartOver over(c.settingsText);
        const ProgramStart start = over.start();
        ASSERT_EQ(start.invalid(), nullptr) << over.errors.str();
        EXPECT_EQ(over.errors.str(), "");
        EXPECT_EQ(start.resultsPlace(byDefault).path, c.path) << c.settingsText;
        // Without a place from the front end, the settings file that names none gives an empty
        // path, while /srv/klas.csv stays as set.
        EXPECT_EQ(start.resultsPlace({}).path, c.path == byDefault.path ? "" : c.path) << c.settingsText;
    }
}

// A pupil's own settings cannot turn off or move the results a school's fixed file places.
TEST(ProgramStart, ASchoolsFixedResultsPlaceOutranksThePupilsOwn) {
    StartOver over("vastgezet = ja\nresultaten = /srv/klas/\n");
    const std::filesystem::path own = over.scratch.path() / "eigen";
    std::filesystem::create_directories(own / "schroefmaat");
    std::ofstream(own / "schroefmaat" / "schroefmaat.conf") << "resultaten = uit\n";
    // Only the home folder moves, and it must move before start(). The fixed file stays reachable
    // through XDG_CONFIG_DIRS, so the two files now compete with different values for resultaten.
    over.variables["XDG_CONFIG_HOME"] = own.string();
    const ProgramStart start = over.start();
    ASSERT_EQ(start.invalid(), nullptr) << over.errors.str();
    const ResultsPlace place = start.resultsPlace({"/data/r.csv", true});
    EXPECT_EQ(place.path, "/srv/klas/");
    EXPECT_TRUE(place.classFolder);
}
