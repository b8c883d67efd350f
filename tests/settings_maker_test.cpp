/*
 * Runs MakeSettings on filled-in requests and checks the lines and files it gives back. The made
 * settings file is not just compared as text: it goes through ApplySettingsText, and in the last
 * test through CheckSettings, so maker and reader have to agree. MakeSettings also wipes the codes
 * inside the request it is handed, which is why the tests keep their requests changeable and look
 * at them again after the call. A refused request must come back with empty texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/settings_check.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_maker.h"
#include "settings/teacher_code.h"
#include "tests/scratch_folder.h"

namespace {

// An empty text counts as wiped too, since nothing but NULs is found in it. The check therefore
// holds both for a code overwritten in place and for one that was cleared.
bool wiped(const std::string& text) { return text.find_first_not_of('\0') == std::string::npos; }

// What the program makes of a settings file: the made file must read back as asked.
Settings readBack(const std::string& text) {
    Settings settings;
    ApplySettingsText(text, "schroefmaat.conf", SettingsFileKind::School, settings);
    return settings;
}

}  // namespace

TEST(SettingsMaker, MakesTheCodeHashLinesAndFilesThatReadBackAsAsked) {
    SettingsRequest request{"motor", "MOTOR", "/srv/techniek/meetschr.ves", "~/klas 2b.csv", true};
    const MadeSettings made = MakeSettings(request);
    ASSERT_FALSE(made.refusal);
    EXPECT_TRUE(wiped(request.code) && wiped(request.codeAgain));

    const std::string key = "leraarscode-sha256 = ";
    // Searching backwards from position 0 can match at the very start alone, so this means "begins
    // with". It has to be an ASSERT: the substr below throws when the line is shorter than the
    // key.
    ASSERT_EQ(made.lines.settingsLine.rfind(key, 0), 0u) << made.lines.settingsLine;
    std::string hash = made.lines.settingsLine.substr(key.size());
    EXPECT_EQ(made.lines.pageLine, "SCHROEFMAAT_CODE_SHA256: \"" + hash + "\",");
    ASSERT_TRUE(TakeTeacherCodeHash(hash));
    EXPECT_EQ(FormOf(hash), CodeHashForm::Stretched);

    const Settings settings = readBack(made.settingsFile);
    // The request gave "motor" in small letters, so a match with MOTOR shows that the code is put
    // in capitals before it is hashed.
    EXPECT_TRUE(MatchesTeacherCode(settings.teacherCodeHash.value, "MOTOR"));
    EXPECT_EQ(settings.referenceFile.value, "/srv/techniek/meetschr.ves");
    EXPECT_EQ(settings.resultsFile.value, "~/klas 2b.csv");
    EXPECT_TRUE(settings.isFinal());
    EXPECT_NE(made.pageSettingsFile.find("schroefmaatSettings = {\n  " + made.lines.pageLine + "\n};\n"),
              std::string::npos)
        << made.pageSettingsFile;

    // Paths left empty are left out, and so is vastgezet unless asked.
    SettingsRequest codeOnly{"MOTOR", "MOTOR", "", "", false};
    const Settings plain = readBack(MakeSettings(codeOnly).settingsFile);
    // The origin is compared and not the value: a line that happened to spell out the default
    // would give the same value, but with the origin File.
    EXPECT_EQ(plain.referenceFile.origin.kind, SettingOrigin::Kind::Default);
    EXPECT_EQ(plain.resultsFile.origin.kind, SettingOrigin::Kind::Default);
    EXPECT_FALSE(plain.isFinal());
}

TEST(SettingsMaker, RefusesWhatWouldGiveAWrongCodeOrFile) {
    struct Case {
        SettingsRequest request;
        SettingsMakerRefusal refusal;
    };
    // The path with a line break would otherwise write a second line, "vastgezet = ja", into a
    // file whose request says false. The lone "\r" at the end of a path is refused as well.
    const Case cases[] = {
        {{"MOTOR", "MOTRO", "", "", false}, SettingsMakerRefusal::CodesDiffer},
        {{"MOTOR", "", "", "", false}, SettingsMakerRefusal::NotACode},
        {{"GEHEIMPJE", "GEHEIMPJE", "", "", false}, SettingsMakerRefusal::NotACode},
        {{"MOTOR", "MOTOR", "maten.ves\nvastgezet = ja", "", false}, SettingsMakerRefusal::PathNotOneLine},
        {{"MOTOR", "MOTOR", "", "klas.csv\r", false}, SettingsMakerRefusal::PathNotOneLine},
    };
    // Each case is copied because MakeSettings changes its request, and the table is const.
    for (Case c : cases) {
        const MadeSettings made = MakeSettings(c.request);
        EXPECT_EQ(made.refusal, c.refusal) << SettingsMakerRefusalText(c.refusal);
        EXPECT_EQ(made.settingsFile, "");
        EXPECT_EQ(made.lines.settingsLine, "");
        EXPECT_TRUE(wiped(c.request.code) && wiped(c.request.codeAgain));
        EXPECT_EQ(SettingsMakerRefusalText(c.refusal).find("GEHEIM"), std::string::npos);
    }
}

// What the page makes for a class passes --check as the guide's block does: the class folder,
// the reference file, the pupil's name asked, all fixed, as the block's lines give them.
TEST(SettingsMaker, AClassAsTheGuideSetsItUpPassesTheCheck) {
    const ScratchFolder scratch("schroefmaat-maker");
    const std::filesystem::path root = scratch.path();
    std::filesystem::create_directories(root / "etc" / "schroefmaat");
    std::filesystem::create_directories(root / "techniek" / "klas-2b");
    const std::string reference = (root / "techniek" / "meetschr.ves").string();
    // Ten sizes, with decimal commas: with fewer, CheckSettings would return 1 and not the 0
    // expected below.
    std::ofstream(reference) << "11,97\n9,98\n17,96\n12,02\n17,98\n22,05\n6,02\n5,01\n24,85\n28,95\n";
    const std::string folder = (root / "techniek" / "klas-2b").string() + "/";
    // The sixth value asks for the pupil's name and gives the line "leerlingnaam = ja". The
    // requests above stop at five values and leave it at its default.
    SettingsRequest request{"MOTOR", "MOTOR", reference, folder, true, true};
    const MadeSettings made = MakeSettings(request);
    ASSERT_FALSE(made.refusal);
    const std::string block =
        "meetbestand = " + reference + "\nresultaten = " + folder + "\nleerlingnaam = ja\nvastgezet = ja\n";
    EXPECT_NE(made.settingsFile.find(made.lines.settingsLine + "\n" + block), std::string::npos) << made.settingsFile;
    EXPECT_NE(made.pageSettingsFile.find("  SCHROEFMAAT_LEERLINGNAAM: \"ja\",\n};"), std::string::npos)
        << made.pageSettingsFile;

    std::ofstream(root / "etc" / "schroefmaat" / "schroefmaat.conf") << made.settingsFile;
    // Both variables point to a folder that is not made, so the file under etc can be found only
    // through the system folder passed to CheckSettings.
    const std::map<std::string, std::string> variables = {{"XDG_CONFIG_HOME", (root / "none").string()},
                                                          {"XDG_CONFIG_DIRS", (root / "none").string()}};
    std::ostringstream out;
    EXPECT_EQ(CheckSettings(
                  [&](const char* name) -> const char* {
                      const auto found = variables.find(name);
                      return found == variables.end() ? nullptr : found->second.c_str();
                  },
                  (root / "etc").string(), out),
              0)
        << out.str();
    EXPECT_NE(out.str().find("Resultaten: elke account een eigen bestand in de map " + folder), std::string::npos);
    EXPECT_NE(out.str().find("Naam van de leerling vragen: ja (uit "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("In orde: les 3 kan beginnen."), std::string::npos) << out.str();
}
