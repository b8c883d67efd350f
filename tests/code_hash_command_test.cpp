/*
 * Tests the command that turns a typed code into two lines, one for the settings file and one for
 * the page, and says what it must do with input that is no code. The hash is taken out of the
 * first line and checked with the functions the program itself uses.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/code_hash_command.h"
#include "settings/teacher_code.h"

TEST(CodeHashLines, GivesTheSettingsLineAndThePageLineOfOneStretchedHash) {
    // The carriage return is what a line ended in the Windows way leaves behind.
    for (const char* typed : {"MEETS", "meets\r"}) {
        std::string line = typed;
        std::ostringstream out, err;
        EXPECT_EQ(PrintCodeHashLines(line, out, err), 0);
        EXPECT_EQ(err.str(), "");
        std::istringstream lines(out.str());
        std::string settingsLine, pageLine, more;
        std::getline(lines, settingsLine);
        std::getline(lines, pageLine);
        EXPECT_FALSE(std::getline(lines, more));
        const std::string key = "leraarscode-sha256 = ";
        ASSERT_EQ(settingsLine.rfind(key, 0), 0u) << settingsLine;
        std::string hash = settingsLine.substr(key.size());
        EXPECT_EQ(pageLine, "SCHROEFMAAT_CODE_SHA256: \"" + hash + "\",");
        ASSERT_TRUE(TakeTeacherCodeHash(hash));
        EXPECT_EQ(FormOf(hash), CodeHashForm::Stretched);
        EXPECT_TRUE(MatchesTeacherCode(hash, "MEETS"));
        // Holds both for a line of null characters only and for an empty one.
        EXPECT_EQ(line.find_first_not_of('\0'), std::string::npos) << "the code is wiped";
    }
}

TEST(CodeHashLines, NoCodeGivesNoLineAndIsNotRepeated) {
    for (const char* typed : {"", "GEHEIMPJE", "GEHE1", " GEHEI"}) {
        std::string line = typed;
        std::ostringstream out, err;
        EXPECT_EQ(PrintCodeHashLines(line, out, err), 2) << typed;
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("vijf letters"), std::string::npos) << err.str();
        // The letters that the three refused texts have in common, so a partial repeat shows too.
        EXPECT_EQ(err.str().find("GEHE"), std::string::npos) << err.str();
        EXPECT_EQ(line.find_first_not_of('\0'), std::string::npos) << "the input is wiped";
    }
}
