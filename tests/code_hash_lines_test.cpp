/*
 * Checks what is printed for a teacher's code: two settings lines with its hash and status 0, or a
 * complaint on the error stream and status 2.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/code_hash_lines.h"

TEST(CodeHashLines, GivesTheSettingsLineAndThePageLine) {
    // The hash of MEETS, worked out apart from the program (with sha256sum).
    const std::string hash = "355e64d50d62ac2fa6bb8bf86963c1c288977cbad3e05f520b4c3e032b1b9a8b";
    // Lower case and a trailing carriage return leave the hash unchanged.
    for (const char* line : {"MEETS", "meets\r"}) {
        std::ostringstream out, err;
        EXPECT_EQ(PrintCodeHashLines(line, out, err), 0);
        EXPECT_EQ(out.str(), "leraarscode-sha256 = " + hash + "\nSCHROEFMAAT_CODE_SHA256: \"" + hash + "\",\n");
        EXPECT_EQ(err.str(), "");
    }
}

TEST(CodeHashLines, NoCodeGivesNoLineAndIsNotRepeated) {
    for (const char* line : {"", "GEHEIMPJE", "GEHE1", " GEHEI"}) {
        std::ostringstream out, err;
        EXPECT_EQ(PrintCodeHashLines(line, out, err), 2) << line;
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("vijf letters"), std::string::npos) << err.str();
        // Each non-empty case contains GEHE, so finding it would mean the input was echoed.
        EXPECT_EQ(err.str().find("GEHE"), std::string::npos) << err.str();
    }
}
