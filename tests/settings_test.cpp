/*
 * Checks how settings are read from text, files and environment variables, and how CheckSettings
 * reports on them. The first tests call the parsers directly; the SettingsFolder tests write files
 * into a scratch folder and give ReadSettings or CheckSettings an environment answered from the
 * map variables_. Steps within a test build on one another: a file or variable stays in force
 * until it is overwritten, removed or erased. Refusals arrive as SettingsError, whose problem,
 * place and mend are looked at apart. CheckSettings instead returns a status: 0 when the lesson
 * can start, 1 when the reference file prevents it, 2 when the settings themselves are refused.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings_check.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/teacher_code.h"
#include "settings/xdg_folders.h"
#include "tests/scratch_folder.h"

namespace {

using namespace std::string_literals;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The hash of MEETS as the program writes it, worked out apart from it (with sha256sum).
const std::string kMeetsHash = "355e64d50d62ac2fa6bb8bf86963c1c288977cbad3e05f520b4c3e032b1b9a8b";
// Used to show that a hash typed in capitals is stored in small letters. The cast to unsigned char
// is needed because toupper is undefined for negative values, which a plain char can hold.
std::string inCapitalHex(std::string hex) {
    for (char& ch : hex) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return hex;
}

// A null pointer, the answer for a variable that is not set, gives the default code KRAAL. An
// empty text is something else: the variable is set but holds no code, so it is refused like any
// other wrong length.
TEST(TeacherCodeSetting, FiveLettersTakenInCapitals) {
    EXPECT_EQ(TeacherCodeSetting(nullptr), TeacherCodeHash("KRAAL"));
    EXPECT_EQ(TeacherCodeSetting("meets"), kMeetsHash);
    EXPECT_EQ(TeacherCodeSetting("MeEtS"), kMeetsHash);
    // The last one is five bytes long, like a good code, but its fifth byte is no ASCII letter. It
    // shows that counting bytes is not enough.
    for (const char* bad : {"", "KRAA", "KRAALS", "KR4AL", "KR AL", "kraa\xe9"}) {
        EXPECT_THROW(TeacherCodeSetting(bad), SettingsError) << bad;
    }
}

TEST(TeacherCodeSetting, TheMessageNamesTheVariableAndNotTheValue) {
    try {
        TeacherCodeSetting("GEHEIMWOORD");
        FAIL();
    } catch (const SettingsError& e) {
        EXPECT_TRUE(contains(e.place, "SCHROEFMAAT_CODE"));
        EXPECT_TRUE(contains(e.problem, "vijf letters"));
        // The search is for the first six letters only, so a message quoting a shortened value
        // would be caught too.
        EXPECT_FALSE(contains(e.what(), "GEHEIM"));
    }
}

// Parses text as a school file without touching the disk. The path serves only as a name, which
// comes back in the origins and in the place of an error. A SettingsError passes through to the
// caller.
Settings applied(const std::string& text) {
    Settings settings;
    ApplySettingsText(text, "/etc/xdg/schroefmaat/schroefmaat.conf", SettingsFileKind::School, settings);
    return settings;
}

TEST(SettingsText, KeysCommentsAndLineEnds) {
    const Settings settings = applied(
        "# Instellingen van het lokaal\r\n"
        "\r\n"
        "  leraarscode=motor  \r\n"
        "meetbestand = /srv/les 3/maten=school.ves\t\n");
    EXPECT_EQ(settings.teacherCodeHash.value, TeacherCodeHash("MOTOR"));
    EXPECT_EQ(settings.teacherCodeHash.origin.kind, SettingOrigin::Kind::File);
    EXPECT_EQ(settings.teacherCodeHash.origin.line, 3);
    EXPECT_EQ(settings.teacherCodeHash.origin.text(), "/etc/xdg/schroefmaat/schroefmaat.conf, regel 3");
    EXPECT_EQ(settings.referenceFile.value, "/srv/les 3/maten=school.ves");
    EXPECT_EQ(settings.referenceFile.origin.text(), "/etc/xdg/schroefmaat/schroefmaat.conf, regel 4");
}

TEST(SettingsText, TheCodeGivenAsItsHash) {
    const Settings settings = applied("# MEETS\nleraarscode-sha256 = " + inCapitalHex(kMeetsHash) + " \n");
    EXPECT_EQ(settings.teacherCodeHash.value, kMeetsHash);
    EXPECT_EQ(settings.teacherCodeHash.origin.text(), "/etc/xdg/schroefmaat/schroefmaat.conf, regel 2");
    EXPECT_TRUE(MatchesTeacherCode(settings.teacherCodeHash.value, "MEETS"));
    EXPECT_FALSE(MatchesTeacherCode(settings.teacherCodeHash.value, "KRAAL"));

    // A fixed salt makes the hash the same on every run, and 1000 rounds keep the test quick. The
    // capitals below also reach the letters of the "pbkdf2-sha256" prefix, so the prefix has to be
    // read in either case and stored in small letters.
    const std::string stretched = StretchedCodeHash("MEETS", std::string(kCodeSaltBytes, 'z'), 1000);
    const Settings stronger = applied("leraarscode-sha256 = " + inCapitalHex(stretched) + "\n");
    EXPECT_EQ(stronger.teacherCodeHash.value, stretched);
    EXPECT_TRUE(MatchesTeacherCode(stronger.teacherCodeHash.value, "MEETS"));
    EXPECT_TRUE(stronger.ownTeacherCode());
}

TEST(SettingsText, AKeyLeftOutKeepsItsDefault) {
    // The last line has no line end and must be read all the same.
    const Settings settings = applied("# alleen een opmerking\nmeetbestand = maten.ves");
    EXPECT_EQ(settings.teacherCodeHash.value, TeacherCodeHash("KRAAL"));
    EXPECT_EQ(settings.teacherCodeHash.origin.kind, SettingOrigin::Kind::Default);
    EXPECT_EQ(settings.teacherCodeHash.origin.text(), "standaard");
    EXPECT_EQ(settings.referenceFile.value, "maten.ves");
}

// One settings text that must be refused, with what the refusal has to say. The two expected parts
// are kept short so that the wording around them can change without breaking the test.
struct BadText {
    const char* what;
    std::string text;
    const char* problem;  // part of the problem
    const char* place;    // the end of the place
};

// GoogleTest finds this overload through the type's namespace, so it has to stay beside BadText.
// It makes a failing case show its name and not the bytes of the struct.
void PrintTo(const BadText& c, std::ostream* out) { *out << c.what; }

class InvalidSettingsText : public testing::TestWithParam<BadText> {};

TEST_P(InvalidSettingsText, NamesTheProblemAndTheLineButNoCode) {
    try {
        // The result is dropped: what matters is that the call throws. Reaching the next line
        // means that the text was accepted.
        applied(GetParam().text);
        FAIL() << "accepted";
    } catch (const SettingsError& e) {
        EXPECT_TRUE(contains(e.problem, GetParam().problem)) << e.problem;
        const std::string place = GetParam().place;
        // Compares the end of the place. For "/etc/xdg/schroefmaat/schroefmaat.conf, regel 2" of
        // 46 characters and "regel 2" of 7, it takes the text from position 39. Taking the smaller
        // length keeps the unsigned subtraction from wrapping when the place is shorter than
        // expected; substr would then throw out_of_range and hide the real difference.
        EXPECT_EQ(e.place.substr(e.place.size() - std::min(place.size(), e.place.size())), place) << e.place;
        EXPECT_FALSE(e.mend.empty());
        // Several of the texts have GEHEIM as a code or even as a key, so this covers a message
        // that quotes any part of the faulty line.
        EXPECT_FALSE(contains(e.what(), "GEHEIM"));
    }
}

// Texts with nothing in them have no line to blame, so their place ends at the file name. The
// "binary" text needs its s suffix: a plain literal would stop at the NUL. The two bad hashes
// differ in kind: one is 63 digits long, the other has 64 characters but ends in "g". For a key
// given twice, and for a code beside a hash, the later line is blamed and the problem text points
// back to the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Files, InvalidSettingsText,
    testing::Values(
        BadText{"empty", "", "leeg", "schroefmaat.conf"},
        BadText{"only_blanks", " \r\n\t\n", "leeg", "schroefmaat.conf"},
        BadText{"binary", "# ok\nleraarscode = MO\0OR\n"s, "geen tekst", "regel 2"},
        BadText{"no_equals", "leraarscode MOTOR\n", "geen \"=\"", "regel 1"},
        BadText{"unknown_key", "\nGEHEIM = wachtwoord\n", "onbekende instelling", "regel 2"},
        BadText{"misspelled_key", "Leraarscode = MOTOR\n", "onbekende", "regel 1"},
        BadText{"key_twice", "leraarscode = MOTOR\n#\nleraarscode = GEHEIM\n", "ook op regel 1", "regel 3"},
        BadText{"code_too_long", "leraarscode = GEHEIMPJE\n", "vijf letters", "regel 1"},
        BadText{"code_with_comment", "leraarscode = GEHEI # de code\n", "vijf letters", "regel 1"},
        BadText{"hash_too_short", "leraarscode-sha256 = " + kMeetsHash.substr(1) + "\n", "64 tekens", "regel 1"},
        BadText{"hash_not_hex", "leraarscode-sha256 = " + kMeetsHash.substr(1) + "g\n", "64 tekens", "regel 1"},
        BadText{"hash_of_nothing", "leraarscode-sha256 =\n", "64 tekens", "regel 1"},
        BadText{"code_and_hash", "leraarscode = GEHEI\nleraarscode-sha256 = " + kMeetsHash + "\n",
                "\"leraarscode\" en \"leraarscode-sha256\" geven allebei hetzelfde (ook op regel 1)", "regel 2"},
        BadText{"no_file_name", "meetbestand =\n", "geen bestand", "regel 1"},
        BadText{"no_results_file", "resultaten =\n", "staat niets", "regel 1"}));

// A folder of its own per test, removed afterwards.
class SettingsFolder : public testing::Test {
protected:
    std::string path(const std::string& relative) const { return (folder_ / relative).string(); }

    // The folder the program was built to read, here one of the test's own.
    std::string systemFolder() const { return path("system"); }

    // Makes missing parent folders and replaces a file that is already there, which lets a test
    // rewrite its settings between reads. Binary mode keeps line ends and UTF-16 bytes exactly as
    // given. The stream is a temporary, so the file is flushed and closed before the path is
    // returned.
    std::string write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
        std::ofstream(path(relative), std::ios::binary) << text;
        return path(relative);
    }

    // Turns a refusal into its problem text and success into "accepted", so that both can be
    // compared as strings. The place must be the bare path: the files tried here are refused as a
    // whole, not for one of their lines.
    std::string problemOfFile(const std::string& file) const {
        try {
            Settings settings;
            ApplySettingsFile(file, SettingsFileKind::Own, settings);
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.place, file);
            return e.problem;
        }
        return "accepted";
    }

    // Unless a test names them, the system's settings folders are an empty one of the
    // scratch folder's: no test reads the computer's own (/etc/xdg).
    Environment environment() const {
        // Looks a variable up anew at each call, so later changes to variables_ are seen. The
        // pointers returned belong to the fixture's strings and hold until that entry is changed
        // or erased. A variable set to an empty text is found and returned as such; only a missing
        // XDG_CONFIG_DIRS is replaced.
        return [this](const char* name) -> const char* {
            const auto found = variables_.find(name);
            if (found == variables_.end() && std::string(name) == "XDG_CONFIG_DIRS") return noSystemFolder_.c_str();
            return found == variables_.end() ? nullptr : found->second.c_str();
        };
    }

    // Has to be declared before folder_ and noSystemFolder_: members are initialized in the order
    // of declaration, and both paths are derived from this one.
    ScratchFolder scratch_{"schroefmaat-settings"};
    const std::filesystem::path folder_ = scratch_.path();
    // The fixture names this folder but does not make it, so a search there finds nothing.
    const std::string noSystemFolder_ = (folder_ / "geen-systeemmap").string();
    std::map<std::string, std::string> variables_;
};

TEST_F(SettingsFolder, FilesThatAreNoSettingsFile) {
    std::filesystem::create_directories(path("map.conf"));
    EXPECT_TRUE(contains(problemOfFile(path("map.conf")), "een map"));
    // A file of nothing but "#" is one long comment, which is acceptable content. Size is then the
    // only ground for refusal: one byte over the bound is refused, and the next line shows that
    // exactly the bound still passes.
    EXPECT_TRUE(contains(problemOfFile(write("huge.conf", std::string(kMaxSettingsFileSize + 1, '#'))), "64 KiB"));
    EXPECT_EQ(problemOfFile(write("just_fits.conf", std::string(kMaxSettingsFileSize, '#'))), "accepted");
    // Opening a pipe for reading normally waits until something writes to it, and nothing does
    // here. The kind of file therefore has to be found out without such an open, or this test
    // would hang.
    ASSERT_EQ(mkfifo(path("pipe.conf").c_str(), 0600), 0);
    EXPECT_TRUE(contains(problemOfFile(path("pipe.conf")), "geen gewoon bestand"));
    if (geteuid() != 0) {  // root reads every file
        const std::string locked = write("locked.conf", "leraarscode = MOTOR\n");
        // The scratch folder can still be emptied afterwards: deleting a file takes rights on its
        // folder, not on the file.
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        EXPECT_TRUE(contains(problemOfFile(locked), "geen leesrecht"));
    }
}

// Notepad saves with a byte-order mark, or as UTF-16 ("Unicode").
TEST_F(SettingsFolder, ReadsAFileWithAByteOrderMarkOrInUtf16) {
    using namespace std::string_literals;
    const std::string text = "# lokaal 3\r\nleraarscode = MOTOR\r\n";
    // The byte-order mark of little-endian UTF-16, in which the low byte of each unit comes first.
    std::string utf16 = "\xFF\xFE";
    // Adds a zero high byte after each character, which is right as long as the text is plain
    // ASCII. The s suffix matters twice: it keeps the NUL as a character of the string, and
    // without it the plus would be pointer arithmetic.
    for (char ch : text) utf16 += ch + "\0"s;
    for (const std::string& bytes : {"\xEF\xBB\xBF" + text, utf16}) {
        Settings settings;
        ApplySettingsFile(write("school.conf", bytes), SettingsFileKind::School, settings);
        EXPECT_EQ(settings.teacherCodeHash.value, TeacherCodeHash("MOTOR"));
        EXPECT_EQ(settings.teacherCodeHash.origin.text(), path("school.conf") + ", regel 2");
    }
}

TEST_F(SettingsFolder, TheUsersFileComesFirstThenTheFirstSystemFolderThatHasOne) {
    const std::string system = write("etc2/schroefmaat/schroefmaat.conf", "leraarscode = BOUTS\n");
    // Four folders, each there for a reason: the relative one is passed over, etc1 has no file,
    // etc2 is the first that has one, and etc3 shows that a later file is not looked at. HOME
    // alone is set for the user, so the own file is sought under .config in it.
    variables_ = {{"HOME", path("home")},
                  {"XDG_CONFIG_DIRS", "relatief:" + path("etc1") + ":" + path("etc2") + ":" + path("etc3")}};
    write("etc3/schroefmaat/schroefmaat.conf", "leraarscode = MOERS\n");
    EXPECT_EQ(FindSettingsFiles(environment(), systemFolder()).school, system);
    EXPECT_EQ(FindSettingsFiles(environment(), systemFolder()).own, "");
    EXPECT_EQ(ReadSettings(environment(), systemFolder()).teacherCodeHash.value, TeacherCodeHash("BOUTS"));
    EXPECT_EQ(ReadSettings(environment(), systemFolder()).file, system);

    // This file sets no code. Once it exists, the code goes back to the default KRAAL and not to
    // the BOUTS of the system file: a school file that is not final is left unread when there is
    // an own file.
    const std::string user = write("home/.config/schroefmaat/schroefmaat.conf", "meetbestand = eigen.ves\n");
    EXPECT_EQ(FindSettingsFiles(environment(), systemFolder()).own, user);
    const Settings settings = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(settings.file, user);
    EXPECT_EQ(settings.schoolFile, "");
    EXPECT_EQ(settings.teacherCodeHash.value, TeacherCodeHash("KRAAL")) << "the files are not merged";
    EXPECT_EQ(settings.referenceFile.value, "eigen.ves");

    // XDG_CONFIG_HOME takes the place of .config in the home folder and does not add to it, so the
    // file written there is no longer found.
    variables_["XDG_CONFIG_HOME"] = path("config");
    EXPECT_EQ(FindSettingsFiles(environment(), systemFolder()).own, "");
}

// The school's file with "vastgezet = ja": what it gives holds against the pupil's own file
// and the code variables; the pupil's file still sets what the school left open.
TEST_F(SettingsFolder, AFinalSchoolFileHoldsAgainstThePupilsFileAndVariables) {
    const std::string school =
        write("etc/schroefmaat/schroefmaat.conf",
              "vastgezet = ja\nleraarscode-sha256 = " + kMeetsHash + "\nresultaten = /srv/klas.csv\n");
    // In a file that counts, a code beside a hash, or a hash that is none, would stop the reading.
    // Here the school has fixed the code, so these lines are noted as ignored and their values are
    // not judged. The same goes for the two code variables below, one of which is no hash either.
    const std::string own = write("config/schroefmaat/schroefmaat.conf",
                                  "leraarscode = AAAAA\nresultaten = uit\nmeetbestand = eigen.ves\n"
                                  "leraarscode-sha256 = GEEN HASH\n");
    variables_ = {{"XDG_CONFIG_HOME", path("config")},
                  {"XDG_CONFIG_DIRS", path("etc")},
                  {"SCHROEFMAAT_CODE", "BOUTS"},
                  {"SCHROEFMAAT_CODE_SHA256", "geen hash"}};
    const Settings settings = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(settings.schoolFile, school);
    EXPECT_EQ(settings.file, own);
    EXPECT_EQ(settings.teacherCodeHash.value, kMeetsHash);
    EXPECT_TRUE(settings.teacherCodeHash.fixed);
    EXPECT_EQ(settings.teacherCodeHash.origin.text(), school + ", regel 2");
    EXPECT_EQ(settings.resultsFile.value, "/srv/klas.csv");
    EXPECT_TRUE(settings.resultsFile.fixed);
    EXPECT_EQ(settings.referenceFile.value, "eigen.ves") << "left open by the school";
    EXPECT_FALSE(settings.referenceFile.fixed);
    std::vector<std::string> ignored;
    // Joins key and origin so that one comparison covers both, and the order as well: first the
    // lines of the own file from top to bottom, then the variables. The notes for the code
    // variables have an empty key, so their entries begin with "@".
    for (const IgnoredSetting& note : settings.ignored) ignored.push_back(note.key + "@" + note.origin.text());
    EXPECT_EQ(ignored, (std::vector<std::string>{"leraarscode@" + own + ", regel 1", "resultaten@" + own + ", regel 2",
                                                 "leraarscode-sha256@" + own + ", regel 4",
                                                 "@de omgevingsvariabele SCHROEFMAAT_CODE",
                                                 "@de omgevingsvariabele SCHROEFMAAT_CODE_SHA256"}));

    // Not final: the pupil's file is read instead of the school's, and the variable wins.
    write("etc/schroefmaat/schroefmaat.conf", "vastgezet = nee\nleraarscode-sha256 = " + kMeetsHash + "\n");
    write("config/schroefmaat/schroefmaat.conf", "resultaten = uit\n");
    // With nothing fixed any more, the variables are judged again. The hash variable still holds
    // "geen hash" and stands beside SCHROEFMAAT_CODE, which would make ReadSettings throw.
    variables_.erase("SCHROEFMAAT_CODE_SHA256");
    const Settings open = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(open.schoolFile, "");
    EXPECT_EQ(open.teacherCodeHash.value, TeacherCodeHash("BOUTS"));
    EXPECT_EQ(open.resultsFile.value, "uit");
    EXPECT_TRUE(open.ignored.empty());
}

TEST_F(SettingsFolder, CheckSaysWhatTheSchoolFixedAndWhatWasIgnored) {
    // Ten good sizes, so that the status below depends on how the ignored settings are treated and
    // not on the reference file.
    const std::string sizes = write("maten.ves", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    const std::string school =
        write("etc/schroefmaat/schroefmaat.conf", "vastgezet = ja\nleraarscode = GEHEI\nmeetbestand = " + sizes + "\n");
    const std::string own = write("config/schroefmaat/schroefmaat.conf", "leraarscode = EIGEN\nresultaten = uit\n");
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"XDG_CONFIG_DIRS", path("etc")}, {"SCHROEFMAAT_CODE", "BOUTS"}};
    std::ostringstream out;
    EXPECT_EQ(CheckSettings(environment(), systemFolder(), out), 0) << "an ignored setting stops nothing";
    const std::string report = out.str();
    for (const std::string& line : std::vector<std::string>{
             "Instellingenbestand van de school: " + school + "\n",
             "Eigen instellingenbestand: " + own + " (alleen wat de school openlaat)\n",
             "Genegeerd, want vastgezet door de school: \"leraarscode\" in " + own + ", regel 1\n",
             "Genegeerd, want vastgezet door de school: de omgevingsvariabele SCHROEFMAAT_CODE\n",
             "Leraarscode: eigen code (uit " + school + ", regel 2; vastgezet door de school)\n",
             "Resultaten: worden niet bewaard (uit " + own + ", regel 2)\n",
             "Meetbestand: " + sizes + " (uit " + school + ", regel 3; vastgezet door de school)\n",
         })
        EXPECT_TRUE(contains(report, line)) << line << "\nin:\n" << report;
    // The search minds capitals, so the words "eigen code" and "Eigen instellingenbestand" in the
    // report do not count as the code EIGEN.
    for (const char* code : {"GEHEI", "EIGEN", "BOUTS"}) EXPECT_FALSE(contains(report, code)) << report;
}

// Whether the name page comes: the file's leerlingnaam, SCHROEFMAAT_LEERLINGNAAM over it (the
// page's config sets it) unless the school fixed it, and nothing but ja or nee.
TEST_F(SettingsFolder, ThePupilNameSettingTakesJaOrNeeAndHoldsWhenTheSchoolFixedIt) {
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"XDG_CONFIG_DIRS", path("etc")}};
    EXPECT_FALSE(ReadSettings(environment(), systemFolder()).asksPupilName()) << "off by default: it is personal data";
    write("config/schroefmaat/schroefmaat.conf", "leerlingnaam = ja\n");
    EXPECT_TRUE(ReadSettings(environment(), systemFolder()).asksPupilName());
    // The own file still says ja, so the answer false can come only from the variable.
    variables_["SCHROEFMAAT_LEERLINGNAAM"] = "nee";
    EXPECT_FALSE(ReadSettings(environment(), systemFolder()).asksPupilName());

    write("etc/schroefmaat/schroefmaat.conf", "vastgezet = ja\nleerlingnaam = ja\n");
    const Settings fixed = ReadSettings(environment(), systemFolder());
    EXPECT_TRUE(fixed.asksPupilName());
    // An ASSERT, because the lines below index both elements.
    ASSERT_EQ(fixed.ignored.size(), 2u) << "the pupil's own file and the variable";
    EXPECT_EQ(fixed.ignored[0].key, "leerlingnaam");
    EXPECT_EQ(fixed.ignored[1].origin.text(), "SCHROEFMAAT_LEERLINGNAAM");

    variables_["SCHROEFMAAT_LEERLINGNAAM"] = "misschien";
    // The line "vastgezet = ja" is gone, so the school no longer fixes anything and the variable
    // is read again. The own file still holds a good value, which leaves "misschien" as the one
    // thing to refuse.
    write("etc/schroefmaat/schroefmaat.conf", "leerlingnaam = nee\n");
    try {
        ReadSettings(environment(), systemFolder());
        ADD_FAILURE() << "accepted";
    } catch (const SettingsError& e) {
        EXPECT_EQ(e.problem, "Bij leerlingnaam moet ja of nee staan.");
        EXPECT_EQ(e.place, "SCHROEFMAAT_LEERLINGNAAM");
    }
}

TEST_F(SettingsFolder, OnlyTheSchoolMakesSettingsFinalAndItsFileMustBeReadable) {
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"XDG_CONFIG_DIRS", path("etc")}};
    // Reads everything anew at each call and gives problem and place as one text, or "accepted".
    // The files can thus be rewritten between two calls.
    const auto problem = [this] {
        try {
            ReadSettings(environment(), systemFolder());
        } catch (const SettingsError& e) {
            return e.problem + " @ " + e.place;
        }
        return std::string("accepted");
    };
    // The lock in an own file is an error here, not a line to be ignored: no school file exists at
    // this point that could have fixed anything.
    write("config/schroefmaat/schroefmaat.conf", "vastgezet = ja\nleraarscode = BOUTS\n");
    EXPECT_TRUE(contains(problem(), "Alleen het instellingenbestand van de school")) << problem();

    // A broken school file never gives way to the pupil's: it might have been final.
    write("config/schroefmaat/schroefmaat.conf", "leraarscode = BOUTS\n");
    // The own file is in order by now, so the refusal must come from the school's file, although
    // that file would not be used if it were not final.
    write("etc/schroefmaat/schroefmaat.conf", "vastgezet = altijd\n");
    EXPECT_TRUE(contains(problem(), "ja of nee")) << problem();
    std::filesystem::remove(path("etc/schroefmaat/schroefmaat.conf"));
    // A folder by the name of the file must count as an unreadable school file and not as a
    // missing one. The file is removed first because create_directories fails where a regular file
    // has that name.
    std::filesystem::create_directories(path("etc/schroefmaat/schroefmaat.conf"));
    EXPECT_TRUE(contains(problem(), "een map. @ " + path("etc/schroefmaat/schroefmaat.conf"))) << problem();
}

// A pupil's login can set XDG_CONFIG_DIRS (in ~/.profile, say): whatever it says, the
// school's final file in the folder the program was built to read holds; the folders the
// variable names are read too, for what the school left open.
TEST_F(SettingsFolder, TheBuiltInSchoolFileHoldsWhateverXdgConfigDirsSays) {
    const std::string school =
        write("system/schroefmaat/schroefmaat.conf", "vastgezet = ja\nleraarscode-sha256 = " + kMeetsHash + "\n");
    // Its three lines have different fates under a final school file: the code and the lock are
    // ignored, while meetbestand is used because the school left it open.
    const std::string pupils =
        write("pupil/schroefmaat/schroefmaat.conf", "leraarscode = BOUTS\nmeetbestand = eigen.ves\nvastgezet = nee\n");
    const struct {
        const char* label;
        // An empty optional means that the variable is not put in the map at all, which differs
        // from setting it to an empty text.
        std::optional<std::string> dirs;
        bool readsThePupilsFile;
    } cases[] = {
        {"unset", std::nullopt, false},
        {"empty", "", false},
        {"relative", "pupil", false},
        {"colon", ":", false},
        {"nonexistent", "/nonexistent", false},
        {"the pupil's folder", path("pupil"), true},
        {"the pupil's folder, then the system's", path("pupil") + ":" + systemFolder(), true},
    };
    for (const auto& c : cases) {
        // Starts each case with a fresh map; otherwise a case without the variable would inherit
        // the value of the one before.
        variables_ = {{"HOME", path("home")}};
        if (c.dirs) variables_["XDG_CONFIG_DIRS"] = *c.dirs;
        const Settings settings = ReadSettings(environment(), systemFolder());
        EXPECT_EQ(settings.schoolFile, school) << c.label;
        EXPECT_EQ(settings.teacherCodeHash.value, kMeetsHash) << c.label;
        EXPECT_TRUE(settings.teacherCodeHash.fixed) << c.label;
        EXPECT_TRUE(settings.isFinal()) << c.label;
        EXPECT_EQ(settings.file, c.readsThePupilsFile ? pupils : "") << c.label;
        // The last two cases read eigen.ves from the pupil's folder. In the other cases nobody
        // sets a reference file, so the default name stays.
        EXPECT_EQ(settings.referenceFile.value, c.readsThePupilsFile ? "eigen.ves" : "meetschr.ves") << c.label;
        EXPECT_EQ(settings.ignored.size(), c.readsThePupilsFile ? 2u : 0u) << c.label << ": the code and the lock";
    }

    // Without a file there, the variable's folders give the school's file as before.
    std::filesystem::remove(school);
    variables_["XDG_CONFIG_DIRS"] = path("pupil");
    const Settings open = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(open.teacherCodeHash.value, TeacherCodeHash("BOUTS"));
    EXPECT_EQ(open.file, pupils);
    // One that is not final is the last folder of them all.
    write("system/schroefmaat/schroefmaat.conf", "leraarscode = MOTOR\n");
    // The folder named by the variable is searched before the built-in one, so its BOUTS wins over
    // MOTOR. The next step names a folder without a file, and then the search does reach MOTOR.
    EXPECT_EQ(ReadSettings(environment(), systemFolder()).teacherCodeHash.value, TeacherCodeHash("BOUTS"));
    variables_["XDG_CONFIG_DIRS"] = "/nonexistent";
    EXPECT_EQ(ReadSettings(environment(), systemFolder()).teacherCodeHash.value, TeacherCodeHash("MOTOR"));
}

// The program itself reads the folder the build was configured with.
TEST(SystemConfigFolder, IsTheConfiguredOne) {
    EXPECT_STREQ(kSystemConfigFolder, SCHROEFMAAT_SYSTEM_CONFIG_DIR);
    // An environment that answers null to everything has no home folder either, so the list holds
    // no folder for the user and consists of the system folder alone.
    EXPECT_EQ(ConfigFolders([](const char*) -> const char* { return nullptr; }, kSystemConfigFolder),
              std::vector<std::string>{SCHROEFMAAT_SYSTEM_CONFIG_DIR});
}

// No setting can make a code prompt wait for seconds: a hash over the bound is refused, with
// the bound and the way out, in a file and in the variable alike.
TEST_F(SettingsFolder, AHashOfTooManyRoundsIsRefused) {
    const std::string hash = StretchedCodeHash("MEETS", std::string(kCodeSaltBytes, 'z'), 1000);
    // Cuts the salt out of a hash of the form prefix, rounds, salt, hash, with colons between
    // them. The prefix with its colon takes 14 characters, so a search from 14 finds the colon
    // after the rounds: for 1000 rounds that is position 18, and the salt starts at 19. It is
    // twice as long as the number of salt bytes because each byte is written as two hex digits.
    const std::string salt(hash, hash.find(':', 14) + 1, 2 * kCodeSaltBytes);
    // Only the number of rounds is changed, to one over the bound; salt and hash keep their proper
    // form. The refusal can then have no other cause, and no hash of that many rounds has to be
    // worked out.
    const std::string over = "pbkdf2-sha256:" + std::to_string(kMostCodeHashIterations + 1) + ":" + salt + ":" +
                             hash.substr(hash.rfind(':') + 1);
    variables_ = {{"XDG_CONFIG_HOME", path("config")}};
    // First the hash stands in the file, then in the variable. The file is removed before the
    // second round because its error would be thrown even with the variable set, and would name
    // the wrong place.
    for (int inVariable = 0; inVariable < 2; ++inVariable) {
        if (inVariable) {
            std::filesystem::remove(path("config/schroefmaat/schroefmaat.conf"));
            variables_["SCHROEFMAAT_CODE_SHA256"] = over;
        } else {
            write("config/schroefmaat/schroefmaat.conf", "leraarscode-sha256 = " + over + "\n");
        }
        try {
            ReadSettings(environment(), systemFolder());
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            EXPECT_TRUE(contains(e.problem, std::to_string(kMostCodeHashIterations) + " rondes")) << e.problem;
            EXPECT_TRUE(contains(e.mend, "schroefmaat --code-hash")) << e.mend;
            EXPECT_TRUE(contains(e.place, inVariable ? "SCHROEFMAAT_CODE_SHA256" : "regel 1")) << e.place;
        }
    }
}

TEST_F(SettingsFolder, NoFileAnywhereGivesTheDefaults) {
    // No file is written in this test, so the own folder, the variable's folder and the built-in
    // one are all searched in vain. An empty settings.file stands for "no file found"; it is not
    // an error.
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"XDG_CONFIG_DIRS", path("etc")}};
    const Settings settings = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(settings.file, "");
    EXPECT_EQ(settings.teacherCodeHash.value, TeacherCodeHash("KRAAL"));
    EXPECT_EQ(settings.referenceFile.value, "meetschr.ves");
}

TEST_F(SettingsFolder, TheVariableWinsButAnInvalidFileStaysInvalid) {
    // The variable is in small letters and still gives the hash of BOUTS, as a code in a file
    // would.
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"SCHROEFMAAT_CODE", "bouts"}};
    write("config/schroefmaat/schroefmaat.conf", "leraarscode = MOTOR\n");
    const Settings settings = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(settings.teacherCodeHash.value, TeacherCodeHash("BOUTS"));
    EXPECT_EQ(settings.teacherCodeHash.origin.kind, SettingOrigin::Kind::Variable);
    EXPECT_EQ(settings.teacherCodeHash.origin.text(), "de omgevingsvariabele SCHROEFMAAT_CODE");

    // A hash in the file and a code in the variable do not clash: the variable replaces whatever
    // form the file gave. Being set twice is an error only within one file or among the variables.
    write("config/schroefmaat/schroefmaat.conf", "leraarscode-sha256 = " + kMeetsHash + "\n");
    EXPECT_EQ(ReadSettings(environment(), systemFolder()).teacherCodeHash.value, TeacherCodeHash("BOUTS"));

    // The key lacks its last letter. The variable would supply the code anyway, but the file is
    // still read in full and refused, so a typing error does not stay hidden behind a variable.
    write("config/schroefmaat/schroefmaat.conf", "leraarscod = MOTOR\n");
    EXPECT_THROW(ReadSettings(environment(), systemFolder()), SettingsError);
}

TEST_F(SettingsFolder, TheHashVariableButNeverBothVariables) {
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"SCHROEFMAAT_CODE_SHA256", inCapitalHex(kMeetsHash)}};
    write("config/schroefmaat/schroefmaat.conf", "leraarscode = MOTOR\n");
    const Settings settings = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(settings.teacherCodeHash.value, kMeetsHash);
    EXPECT_EQ(settings.teacherCodeHash.origin.kind, SettingOrigin::Kind::Variable);
    EXPECT_EQ(settings.teacherCodeHash.origin.text(), "de omgevingsvariabele SCHROEFMAAT_CODE_SHA256");

    variables_["SCHROEFMAAT_CODE_SHA256"] = "GEHEIM";
    EXPECT_THROW(ReadSettings(environment(), systemFolder()), SettingsError);

    variables_["SCHROEFMAAT_CODE_SHA256"] = kMeetsHash;
    // Both values are well formed on their own, a five-letter code and a hash of 64 digits. What
    // is refused is having the two at once.
    variables_["SCHROEFMAAT_CODE"] = "GEHEI";
    try {
        ReadSettings(environment(), systemFolder());
        FAIL() << "accepted";
    } catch (const SettingsError& e) {
        EXPECT_TRUE(contains(e.problem, "twee keer")) << e.problem;
        EXPECT_FALSE(contains(e.what(), "GEHEI"));
    }
}

TEST_F(SettingsFolder, PathsFromTheHomeFolderAsATeacherWritesThem) {
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"HOME", "/home/jan"}};
    // Reading only replaces the leading "~" by HOME. The test makes neither of these files, so
    // their absence must not matter at this stage.
    write("config/schroefmaat/schroefmaat.conf", "meetbestand = ~/les 3/maten.ves\nresultaten = ~/klas.csv\n");
    Settings settings = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(settings.referenceFile.value, "/home/jan/les 3/maten.ves");
    EXPECT_EQ(settings.resultsFile.value, "/home/jan/klas.csv");

    // Only a leading ~/ is the home folder.
    write("config/schroefmaat/schroefmaat.conf", "meetbestand = ~jan/maten.ves\nresultaten = map/~/r.csv\n");
    settings = ReadSettings(environment(), systemFolder());
    EXPECT_EQ(settings.referenceFile.value, "~jan/maten.ves");
    EXPECT_EQ(settings.resultsFile.value, "map/~/r.csv");

    // Without a known home folder ~/ would silently become a folder named ~.
    write("config/schroefmaat/schroefmaat.conf", "# resultaten\nresultaten = ~/klas.csv\n");
    for (const char* home : {"", "thuis"}) {
        variables_["HOME"] = home;
        try {
            ReadSettings(environment(), systemFolder());
            FAIL() << "accepted with HOME=" << home;
        } catch (const SettingsError& e) {
            EXPECT_TRUE(contains(e.problem, "thuismap")) << e.problem;
            EXPECT_TRUE(contains(e.place, "schroefmaat.conf, regel 2")) << e.place;
        }
    }
}

TEST_F(SettingsFolder, CheckTellsWhatLessonThreeWillUse) {
    // Ten sizes with a decimal point. The last, ".5", comes back without a leading zero, and the
    // numbers before the colon are set right in four columns, hence "   1:" and "  10:".
    const std::string sizes = write("maten.ves", "24.85\r\n25.1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n.5\r\n");
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"XDG_CONFIG_DIRS", path("etc")}};
    write("config/schroefmaat/schroefmaat.conf", "leraarscode = GEHEI\nmeetbestand = " + sizes + "\n");
    std::ostringstream out;
    EXPECT_EQ(CheckSettings(environment(), systemFolder(), out), 0);
    const std::string report = out.str();
    EXPECT_TRUE(
        contains(report, "Leraarscode: eigen code (uit " + path("config") + "/schroefmaat/schroefmaat.conf, regel 1)"))
        << report;
    EXPECT_FALSE(contains(report, "GEHEI")) << report;
    EXPECT_TRUE(contains(report, "Meetbestand: " + sizes)) << report;
    EXPECT_TRUE(contains(report, "   1: 24.85\n   2: 25.1\n")) << report;
    EXPECT_TRUE(contains(report, "  10: .5\n")) << report;

    // A file written with decimal commas is shown with them: as the teacher wrote it.
    const std::string commas = write("komma.ves", "Maten (mm)\n24,85\n25,1\n3\n4\n5\n6\n7\n8\n9\n0,5\n");
    write("config/schroefmaat/schroefmaat.conf", "meetbestand = " + commas + "\n");
    // Empties the stream before it is used again. Otherwise text left from the previous report
    // could satisfy the next search.
    out.str("");
    EXPECT_EQ(CheckSettings(environment(), systemFolder(), out), 0);
    EXPECT_TRUE(contains(out.str(), "   1: 24,85\n   2: 25,1\n")) << out.str();
    EXPECT_TRUE(contains(out.str(), "  10: ,5\n")) << out.str();

    write("config/schroefmaat/schroefmaat.conf", "meetbestand = " + path("weg.ves") + "\n");
    out.str("");
    // A missing reference file gives 1 and not 2: the settings were read well, and the report
    // still states the code before it says why the lesson cannot start.
    EXPECT_EQ(CheckSettings(environment(), systemFolder(), out), 1);
    EXPECT_TRUE(contains(out.str(), "Leraarscode: standaardcode (standaard)")) << out.str();
    EXPECT_TRUE(contains(out.str(), "Les 3 kan niet beginnen: File not found (het meetbestand staat er niet)"))
        << out.str();

    write("nine.ves", "1\n2\n3\n4\n5\n6\n7\n8\n9\n");
    write("config/schroefmaat/schroefmaat.conf", "meetbestand = " + path("nine.ves") + "\n");
    out.str("");
    EXPECT_EQ(CheckSettings(environment(), systemFolder(), out), 1);
    EXPECT_TRUE(contains(out.str(), "Input past end of file (het meetbestand houdt op voor de tiende maat)"))
        << out.str();

    // A hash tells no more: the default's counts as the default code, and no hash is shown.
    for (const std::string& hash : {kMeetsHash, TeacherCodeHash("KRAAL")}) {
        write("config/schroefmaat/schroefmaat.conf", "leraarscode-sha256 = " + hash + "\n");
        out.str("");
        // The status is not looked at: these settings name no reference file, so it would depend
        // on whether meetschr.ves lies in the folder where the tests run.
        CheckSettings(environment(), systemFolder(), out);
        const bool own = hash == kMeetsHash;
        EXPECT_TRUE(contains(out.str(), own ? "Leraarscode: eigen code (uit " : "Leraarscode: standaardcode (uit "))
            << out.str();
        // Eight digits are enough to notice a hash that is shown in shortened form.
        EXPECT_FALSE(contains(out.str(), hash.substr(0, 8))) << out.str();
    }

    // An own code in an older form is pointed to the stronger one, and one stretched in fewer
    // rounds than recommended is warned of; a fresh stretched hash and the default code are not.
    const std::string stretched = StretchedCodeHash("MEETS", std::string(kCodeSaltBytes, 'z'), 1000);
    // One line of settings each, with the two hints it should or should not bring. The default
    // code KRAAL gets no hint about rounds even when stretched 1000 times, because the hints are
    // for own codes. The call without a number of rounds gives the recommended number, so it
    // brings no hint either.
    const struct {
        std::string line;
        bool toldOfStrongerForm;
        bool toldOfFewRounds;
    } forms[] = {
        {"leraarscode = GEHEI", true, false},
        {"leraarscode-sha256 = " + kMeetsHash, true, false},
        {"leraarscode-sha256 = " + stretched, false, true},
        {"leraarscode-sha256 = " + StretchedCodeHash("MEETS", std::string(kCodeSaltBytes, 'z')), false, false},
        {"leraarscode-sha256 = " + StretchedCodeHash("KRAAL", std::string(kCodeSaltBytes, 'z'), 1000), false, false},
        {"meetbestand = " + sizes, false, false}};
    for (const auto& form : forms) {
        write("config/schroefmaat/schroefmaat.conf", form.line + "\n");
        out.str("");
        CheckSettings(environment(), systemFolder(), out);
        EXPECT_EQ(contains(out.str(), "sterkere vorm"), form.toldOfStrongerForm) << form.line << "\n" << out.str();
        EXPECT_EQ(
            contains(out.str(), "heeft 1000 rondes, minder dan de aanbevolen " + std::to_string(kCodeHashIterations)),
            form.toldOfFewRounds)
            << form.line << "\n"
            << out.str();
    }

    write("config/schroefmaat/schroefmaat.conf", "leraarscode = GEHEIMPJE\n");
    out.str("");
    // Status 2 tells refused settings apart from a reference file that does not serve. The code
    // had nine letters, and the report may not show even its first five.
    EXPECT_EQ(CheckSettings(environment(), systemFolder(), out), 2);
    EXPECT_TRUE(contains(out.str(), "regel 1")) << out.str();
    EXPECT_FALSE(contains(out.str(), "GEHEI")) << out.str();
}

// A note leaves the status alone: the lesson reads the file as it is.
TEST_F(SettingsFolder, CheckNotesWhatToLookAtAndNamesARefusal) {
    variables_ = {{"XDG_CONFIG_HOME", path("config")}};
    // The report is a part to be found in the output, not the whole of it. Most entries run over
    // several lines, so the order of the notes is checked too.
    struct Case {
        std::string file;
        int status;
        std::string report;
    };
    const Case cases[] = {
        {"Diameter\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n75\r\n11\r\n", 0,
         "  10: 75\n"
         "Let op: Regel 1 heeft geen cijfer en is als kopregel overgeslagen: \"Diameter\".\n"
         "Let op: Maat 10 (regel 11) is 75 mm: meer dan de schroefmaten van de les meten (tot 50 mm).\n"
         "Let op: Er staan meer dan tien maten in; les 3 leest alleen de eerste tien (tot en met regel 11).\n"
         "In orde: les 3 kan beginnen.\n"},
        {"0\n11.97mm\n3\n4\n5\n6\n7\n8\n9\n1000 mm\n", 0,
         "Let op: Maat 1 (regel 1) is 0 mm: 0 of minder, zo'n maat heeft geen as.\n"
         "Let op: Maat 2 (regel 2) is \"11.97mm\": les 3 leest alleen het getal ervan, 11.97 mm.\n"
         "Let op: Maat 10 (regel 10) is 1000 mm: meer dan de schroefmaten van de les meten (tot 50 mm).\n"
         "Let op: Maat 10 (regel 10) is 1000 mm: te breed voor de tabel van les 3, die haar toont als %1000.00.\n"
         "Let op: Na de tiende maat (regel 10) staat nog tekst; les 3 leest die niet.\n"
         "In orde: les 3 kan beginnen.\n"},
        {"1\n2\n", 1,
         "Les 3 kan niet beginnen: Input past end of file (het meetbestand houdt op voor de tiende maat).\n"},
        {"11,97 mm\n", 1,
         "Les 3 kan niet beginnen: Regel 1: \"11,97 mm\" heeft iets achter de maat.\n"
         "Schrijf alleen het getal, zonder eenheid of teken: 11,97 of 11.97.\n"},
        // The file's own text reaches the terminal with its control characters shown as '?'.
        {"11,97 \x1b[2J\n", 1, "Les 3 kan niet beginnen: Regel 1: \"11,97 ?[2J\" heeft"},
    };
    for (const Case& c : cases) {
        // The inner write runs first and returns the path that goes into the settings, so each
        // round replaces both files.
        write("config/schroefmaat/schroefmaat.conf", "meetbestand = " + write("maten.ves", c.file) + "\n");
        std::ostringstream out;
        EXPECT_EQ(CheckSettings(environment(), systemFolder(), out), c.status) << c.file;
        EXPECT_TRUE(contains(out.str(), c.report)) << out.str();
    }
}

// Results never keep a lesson from starting: the status follows the reference file alone.
TEST_F(SettingsFolder, CheckSaysWhereResultsGoAndWhetherThatCanBeWritten) {
    const std::string sizes = write("maten.ves", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    namespace fs = std::filesystem;
    fs::create_directory(path("map"));
    // Rights are set after the folder is made because the process's umask limits what a new folder
    // gets, while permissions() sets them exactly.
    fs::permissions(path("map"), fs::perms::owner_all);
    fs::create_directory(path("klas"));
    fs::permissions(path("klas"), fs::perms::all | fs::perms::sticky_bit);
    fs::create_directory(path("leraren"));
    // This is mode 3773, the one the report advises: sticky and set-group-ID bits, everything for
    // owner and group, and for others writing and entering but not reading.
    fs::permissions(path("leraren"), fs::perms::owner_all | fs::perms::group_all | fs::perms::others_write |
                                         fs::perms::others_exec | fs::perms::sticky_bit | fs::perms::set_gid);
    write("gedeeld.csv", "");
    fs::permissions(path("gedeeld.csv"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"XDG_DATA_HOME", path("data")}};
    struct Case {
        std::string line;  // of the settings file, after meetbestand
        std::string report;
    };
    const std::string conf = path("config") + "/schroefmaat/schroefmaat.conf, regel 2";
    // An empty line tests the default place under XDG_DATA_HOME. "map" has no slash but is treated
    // as a folder because it exists. The text for "leraren" runs on into "Naam van", the start of
    // the next item, which proves that no warning about reading comes between. "hier/../r.csv" is
    // worked out to r.csv in the current folder, though the test makes no folder "hier".
    const Case cases[] = {
        {"",
         "Resultaten: " + path("data") + "/schroefmaat/resultaten.csv (standaard)\n  Daar kan geschreven worden.\n"},
        {"resultaten = " + path("r.csv"), "Resultaten: " + path("r.csv") + " (uit " + conf +
                                              ")\n  Daar kan geschreven worden.\n  Het bestand komt er bij de eerste "
                                              "les; de account die het maakt, is dan meestal\n  de enige"},
        {"resultaten = " + path("gedeeld.csv"),
         "  Daar kan geschreven worden.\n  Ook alle accounts kunnen in dit bestand schrijven.\n"},
        {"resultaten = " + path("map"), "Resultaten: elke account een eigen bestand in de map " + path("map") +
                                            " (uit " + conf +
                                            ")\n  Daar kan geschreven worden.\n  Andere accounts kunnen in deze map "
                                            "niet schrijven.\n  Voor een klas: geef een map op"},
        {"resultaten = " + path("klas") + "/",
         "  Ook alle accounts kunnen in deze map schrijven, elk in een eigen bestand.\n  Let op: alle accounts "
         "kunnen de map lezen, dus ook elke leerling de resultaten van de\n  anderen.\n  Voor een klas: geef een map "
         "op (resultaten = MAP/) waarin iedereen mag schrijven maar\n  alleen de leraren lezen (chgrp leraren MAP; "
         "chmod 3773 MAP)"},
        {"resultaten = " + path("leraren") + "/",
         "  Ook alle accounts kunnen in deze map schrijven, elk in een eigen bestand.\nNaam van"},
        {"resultaten = " + path("weg") + "/", "  Daar kan niet geschreven worden: de map bestaat niet."},
        {"resultaten = " + path("weg/r.csv"), "  Daar kan niet geschreven worden: de map bestaat niet."},
        {"resultaten = uit", "Resultaten: worden niet bewaard (uit " + conf + ")\n"},
        {"resultaten = hier/../r.csv", "Resultaten: " + (std::filesystem::current_path() / "r.csv").string() +
                                           " (uit " + conf + ")\n  Een pad zonder / vooraan telt vanaf de map"},
    };
    for (const Case& c : cases) {
        write("config/schroefmaat/schroefmaat.conf", "meetbestand = " + sizes + "\n" + c.line + "\n");
        std::ostringstream out;
        EXPECT_EQ(CheckSettings(environment(), systemFolder(), out), 0) << c.line;
        EXPECT_TRUE(contains(out.str(), c.report)) << out.str();
    }
    // The check reports where results would go without making anything: neither the default folder
    // nor the file r.csv may exist after all the runs.
    EXPECT_FALSE(std::filesystem::exists(path("data")));
    EXPECT_FALSE(std::filesystem::exists(path("r.csv")));
}

// A folder's name cannot steer the terminal the report is read on.
TEST_F(SettingsFolder, CheckShowsControlCharactersInPathsAsQuestionMarks) {
    const std::string odd =
        "a\x1b[2J\r\x7f\xc2\x9b"
        "31m";
    variables_ = {{"XDG_CONFIG_HOME", path(odd)}, {"XDG_CONFIG_DIRS", path("etc")}};
    // Three ways for a path to reach the report: in the list of places searched, as a path in the
    // settings, and as the place of an error. The empty text writes no file and must come first,
    // while there is none yet.
    for (const std::string& text :
         {std::string(), "meetbestand = " + path(odd) + "/m.ves\nresultaten = " + path(odd) + "/r.csv\n",
          std::string("bogus\n")}) {
        if (!text.empty()) write(odd + "/schroefmaat/schroefmaat.conf", text);
        std::ostringstream out;
        CheckSettings(environment(), systemFolder(), out);
        EXPECT_TRUE(contains(out.str(), "a?[2J???31m")) << out.str();
        // Looks for the raw bytes anywhere in the report, also outside the path sought above.
        EXPECT_EQ(out.str().find_first_of("\x1b\r\x7f\x9b"), std::string::npos) << out.str();
    }
}

TEST_F(SettingsFolder, CheckListsWhereItLookedWhenThereIsNoFile) {
    variables_ = {{"XDG_CONFIG_HOME", path("config")}, {"XDG_CONFIG_DIRS", path("etc")}};
    std::ostringstream out;
    CheckSettings(environment(), systemFolder(), out);
    // Heading and paths are sought as one piece, so their order counts: the user's own place
    // first, then the folder from XDG_CONFIG_DIRS. Further lines may follow.
    EXPECT_TRUE(contains(out.str(), "Instellingenbestand: geen; gezocht:\n  " + path("config") +
                                        "/schroefmaat/schroefmaat.conf\n  " + path("etc") +
                                        "/schroefmaat/schroefmaat.conf\n"))
        << out.str();
}

}  // namespace
