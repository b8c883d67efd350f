/*
 * Feeds argument lists to ReadCommandLine and checks what comes back: the request, the places that
 * go with it, or Unknown with a Dutch complaint. Options that stand alone come first, then the two
 * that take names, then the exact wording of complaints. The usage text is measured apart from
 * these, line by line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

TEST(CommandLine, KnowsNoArgumentAndEachOptionAlone) {
    EXPECT_EQ(ReadCommandLine({}).asked, Asked::Lessons);
    EXPECT_EQ(ReadCommandLine({"--check"}).asked, Asked::Check);
    EXPECT_EQ(ReadCommandLine({"--code-hash"}).asked, Asked::CodeHash);
    EXPECT_EQ(ReadCommandLine({"--help"}).asked, Asked::Help);
    EXPECT_EQ(ReadCommandLine({"-h"}).asked, Asked::Help);
    EXPECT_EQ(ReadCommandLine({"--version"}).asked, Asked::Version);
    EXPECT_EQ(ReadCommandLine({"-V"}).asked, Asked::Version);
}

// The overview takes files and folders, any number, named as they are.
TEST(CommandLine, TheOverviewTakesTheFilesAndFoldersAfterIt) {
    EXPECT_EQ(ReadCommandLine({"--overzicht"}).asked, Asked::Overview);
    EXPECT_TRUE(ReadCommandLine({"--overzicht"}).places.empty());
    // After --overzicht even --check is a place and not an option. A name with spaces stays one
    // entry, and the order is kept.
    const std::vector<std::string> places = {"klas/", "--check", "2b les 3.csv"};
    std::vector<std::string> arguments = {"--overzicht"};
    arguments.insert(arguments.end(), places.begin(), places.end());
    EXPECT_EQ(ReadCommandLine(arguments).places, places);
}

// The school's package takes exactly its three files.
TEST(CommandLine, TheSchoolPackageTakesItsThreeFiles) {
    const CommandLine line = ReadCommandLine({"--schoolpakket", "p.zip", "meetschr.ves", "schroefmaat-config.js"});
    EXPECT_EQ(line.asked, Asked::SchoolPackage);
    EXPECT_EQ(line.places, (std::vector<std::string>{"p.zip", "meetschr.ves", "schroefmaat-config.js"}));
    // No, two and four names are all refused. The size shown on failure counts the option too, so
    // it reads 1, 3 or 5.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--schoolpakket"},
                                                  {"--schoolpakket", "p.zip", "meetschr.ves"},
                                                  {"--schoolpakket", "p.zip", "meetschr.ves", "c.js", "extra"}})
        EXPECT_EQ(ReadCommandLine(wrong).asked, Asked::Unknown) << wrong.size();
}

// The complaint names the argument, but nothing in it can move the cursor, clear the
// terminal or run on for a page, and what may be the teacher's code is not repeated.
TEST(CommandLine, NamesTheArgumentItDoesNotKnowHarmlessly) {
    struct Case {
        std::vector<std::string> arguments;
        std::string complaint;
    };
    // Five letters in either case are withheld, while motors (six) and meer (four) are repeated.
    // Each control character becomes one question mark: ESC, CR and DEL give three, and the
    // two-byte U+009B gives one. The limit is 40 bytes and no character is split: 39 x's and the
    // two-byte é make 41, so é gives way to dots, while 40 x's stay whole.
    const std::vector<Case> cases = {
        {{"--bogus"}, "schroefmaat: het argument \"--bogus\" is onbekend."},
        {{""}, "schroefmaat: het argument \"\" is onbekend."},
        {{"-v"}, "schroefmaat: het argument \"-v\" is onbekend."},
        {{"-h", "-V"}, "schroefmaat: het argument \"-V\" is te veel; -h staat altijd alleen."},
        {{"motor"},
         "schroefmaat: het argument van vijf letters is onbekend. Het wordt niet herhaald, want het kan de "
         "leraarscode zijn."},
        {{"--check", "MOTOR"},
         "schroefmaat: het argument van vijf letters is te veel; --check staat altijd alleen. Het wordt niet "
         "herhaald, want het kan de leraarscode zijn."},
        {{"motors"}, "schroefmaat: het argument \"motors\" is onbekend."},
        {{"--check", "meer"}, "schroefmaat: het argument \"meer\" is te veel; --check staat altijd alleen."},
        {{"lés\x1b[2J\r\x7f"}, "schroefmaat: het argument \"lés?[2J??\" is onbekend."},
        {{"a\xc2\x9b"
          "31m"},
         "schroefmaat: het argument \"a?31m\" is onbekend."},
        {{std::string(39, 'x') + "é"}, "schroefmaat: het argument \"" + std::string(39, 'x') + "...\" is onbekend."},
        {{std::string(40, 'x')}, "schroefmaat: het argument \"" + std::string(40, 'x') + "\" is onbekend."},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.arguments);
        EXPECT_EQ(line.asked, Asked::Unknown) << c.complaint;
        // With two arguments the complaint is about the second and quotes the first as typed, so
        // -h and not --help.
        EXPECT_EQ(line.complaint, c.complaint);
    }
}

TEST(CommandLine, UsageFitsAnEightyColumnTerminal) {
    const std::string usage = Usage();
    std::size_t start = 0;
    // The line feed at end is not counted. The width is in bytes, so an accented letter counts for
    // more than its one column.
    for (auto end = usage.find('\n'); end != std::string::npos; start = end + 1, end = usage.find('\n', start))
        EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
    EXPECT_EQ(start, usage.size()) << "the text ends with a line feed";
}
