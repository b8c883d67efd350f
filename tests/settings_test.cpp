#include <gtest/gtest.h>

#include "app/settings.h"

TEST(TeacherCodeSetting, FiveLettersTakenInCapitals) {
    EXPECT_EQ(teacherCodeSetting(nullptr), "KRAAL");
    EXPECT_EQ(teacherCodeSetting("motor"), "MOTOR");
    EXPECT_EQ(teacherCodeSetting("MoToR"), "MOTOR");
    for (const char* bad : {"", "KRAA", "KRAALS", "KR4AL", "KR AL", "kraa\xe9"}) {
        EXPECT_THROW(teacherCodeSetting(bad), SettingsError) << bad;
    }
}

TEST(TeacherCodeSetting, TheMessageNamesTheVariableAndNotTheValue) {
    try {
        teacherCodeSetting("GEHEIMWOORD");
        FAIL();
    } catch (const SettingsError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("SCHROEFMAAT_CODE"), std::string::npos);
        EXPECT_NE(message.find("five letters"), std::string::npos);
        EXPECT_EQ(message.find("GEHEIM"), std::string::npos);
    }
}
