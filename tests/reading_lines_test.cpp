#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/reading_lines.h"

namespace {

// The rows given as (row, text) pairs on an otherwise blank screen of 25 rows.
std::vector<std::string> screenOf(const std::vector<std::pair<int, std::string>>& placed) {
    std::vector<std::string> rows(25);
    for (const auto& [row, text] : placed) rows[row - 1] = text;
    return rows;
}

std::vector<std::string> textsOf(const std::vector<ShownLine>& lines) {
    std::vector<std::string> texts;
    for (const ShownLine& line : lines) texts.push_back(line.text);
    return texts;
}

}  // namespace

TEST(ReadingLines, SpacedOutLettersReadAsWordsAndBlanksAsOne) {
    struct Case {
        std::string row;
        std::string read;
    };
    const std::vector<Case> cases{
        {"  V A S T Z E T S H R O E F aan.", "VASTZETSHROEF aan."},
        {"  M E N U  voor  U I T V O E R  van  M E E T G E G E V E N S.", "MENU voor UITVOER van MEETGEGEVENS."},
        {"  G e l e z e n ?  K l i k  d a n  i n  v e r d e r ! !", "Gelezen? Klik dan in verder!!"},
        // Three blanks part the words of a spaced-out name, not the name into two lines.
        {"  L O S S E   M E E T S T I F T.", "LOSSE MEETSTIFT."},
        {"  H U L S", "HULS"},
        // Short runs of single characters are no spaced-out word.
        {"DAN ZIJN ER TOTAAL : 6  GOED.", "DAN ZIJN ER TOTAAL : 6 GOED."},
        {" 1 schroefmaat 0 - 25 MM en 1 schroefmaat 25 - 50 MM.",
         "1 schroefmaat 0 - 25 MM en 1 schroefmaat 25 - 50 MM."},
        {"Dat is helaas fout. Jij wijst :", "Dat is helaas fout. Jij wijst :"},
        {"  totaal : 1 fout.", "totaal : 1 fout."},
    };
    for (const Case& c : cases) {
        const std::vector<ShownLine> lines = readingLines(screenOf({{3, c.row}}));
        ASSERT_EQ(lines.size(), 1u) << c.row;
        EXPECT_EQ(lines[0].text, c.read) << c.row;
        EXPECT_EQ(lines[0].row, 3);
        EXPECT_EQ(lines[0].column, static_cast<int>(c.row.find_first_not_of(' ')) + 1);
    }
}

// A wrong ruler answer: the score box beside the text comes after the whole text, not row by
// row inside its sentences; the ruler's numbers above, one piece each, come first.
TEST(ReadingLines, AScoreBoxBesideATextComesAfterIt) {
    const std::vector<std::string> rows = screenOf({
        {3, "       0            5           10"},
        {12, " Dat is helaas fout.                                   Maat No.  2"},
        {14, " Je moest de pijl op :  3.5  mm. zetten."},
        {15, "                                                        1  Goed !"},
        {16, " Maar jij zette de pijl op :  4  mm."},
        {18, " Kijk wat je fout gedaan hebt. Als je op               1  Fout !"},
        {20, " return drukt, laat ik zien waar de pijl wel"},
        {22, " moest staan. Spatie=volgende maat."},
    });
    EXPECT_EQ(textsOf(readingLines(rows)),
              (std::vector<std::string>{"0", "5", "10", "Dat is helaas fout.", "Je moest de pijl op : 3.5 mm. zetten.",
                                        "Maar jij zette de pijl op : 4 mm.", "Kijk wat je fout gedaan hebt. Als je op",
                                        "return drukt, laat ik zien waar de pijl wel",
                                        "moest staan. Spatie=volgende maat.", "Maat No. 2", "1 Goed !", "1 Fout !"}));
    const std::vector<ShownLine> lines = readingLines(rows);
    EXPECT_EQ(lines.back().row, 18);
    EXPECT_EQ(lines.back().column, static_cast<int>(rows[17].find("1  Fout")) + 1);
}

// Lesson 1's first page: the text, then its buttons, then the prompt far below; a menu reads
// top down, a line on the row that two pieces share left to right.
TEST(ReadingLines, BlocksReadFromTheHighestAndLeftmost) {
    EXPECT_EQ(textsOf(readingLines(screenOf({
                  {13, "  Hierboven is een schroefmaat getekend."},
                  {15, "  Met een schroefmaat kun je heel nauwkeurig meten.                VERDER"},
                  {17, "  Je kunt 1/100 deel van een millimeter meten."},
                  {20, "                                                                   HELP"},
                  {25, "   G e l e z e n ?  K l i k  d a n  i n  v e r d e r ! !"},
              }))),
              (std::vector<std::string>{
                  "Hierboven is een schroefmaat getekend.", "Met een schroefmaat kun je heel nauwkeurig meten.",
                  "Je kunt 1/100 deel van een millimeter meten.", "VERDER", "HELP", "Gelezen? Klik dan in verder!!"}));
    EXPECT_EQ(
        textsOf(readingLines(screenOf({
            {2, "         Disk No:2    DE SCHROEFMAAT."},
            {4, "         3 lessen over en met de schroefmaat door Lesmaker."},
            {10, "    Maak Uw keuze !"},
            {13, "    1. Benamingen van de schroefmaat."},
            {23, "                                                 Druk 1, 2, 3 of 4."},
        }))),
        (std::vector<std::string>{"Disk No:2", "DE SCHROEFMAAT.", "3 lessen over en met de schroefmaat door Lesmaker.",
                                  "Maak Uw keuze !", "1. Benamingen van de schroefmaat.", "Druk 1, 2, 3 of 4."}));
    EXPECT_TRUE(readingLines(screenOf({})).empty());
}
