// The packages for a learning platform, as the build, the page's panel and
// schroefmaat --schoolpakket make them: the school's files inside, the pass mark of its
// settings in the manifest of each version, and what may never go into a package refused.
#include "app/scorm_package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "app/school_package_command.h"
#include "files/zip_reader.h"
#include "scratch_folder.h"

namespace {

// Lesson 0 selects the package with all three lessons, 1 to 3 the package of one lesson. The
// reference points into kScormPackageKinds itself, and a pair that isn't in the table throws, so
// the test fails there instead of going on with a wrong kind.
const ScormPackageKind& kindOf(ScormVersion version, int lesson) {
    for (const ScormPackageKind& kind : kScormPackageKinds)
        if (kind.version == version && kind.lesson == lesson) return kind;
    throw std::logic_error("no such kind");
}

// Settings built with settingsWith carry the hashed code, whose key begins with the same letters
// as the refused SCHROEFMAAT_CODE. The packages made from them therefore also show that the longer
// key isn't taken for the code in the clear.
const std::string kHashLine = "  SCHROEFMAAT_CODE_SHA256: \"pbkdf2-sha256:1:00:00\",\n";
std::string settingsWith(const std::string& lines) { return "schroefmaatSettings = {\n" + kHashLine + lines + "};\n"; }

// An unreadable zip and a missing name both give "(none)", so a comparison fails with a readable
// text, and a file that is there but empty still differs from one that is absent.
std::string entry(const std::string& zip, const std::string& name) {
    const auto entries = ReadStoredZip(zip);
    if (entries)
        for (const ZipEntry& file : *entries)
            if (file.name == name) return file.data;
    return "(none)";
}

// Collects the first group of each match in the order of the text, so the comparisons below check
// order and number as well as values. A pattern needs a group: without one, each match would add
// an empty string.
std::vector<std::string> allMatches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    // The iterator keeps a pointer to the regex, so it needs a named object that outlives the
    // loop.
    const std::regex expression(pattern);
    for (std::sregex_iterator it(text.begin(), text.end(), expression), end; it != end; ++it)
        found.push_back((*it)[1].str());
    return found;
}

TEST(ScormPackage, HoldsTheSchoolsFilesAndItsPassMarkInEachVersionsForm) {
    const ScormPackageFiles files{"<html>page</html>", settingsWith("  SCHROEFMAAT_BEHEERSINGSSCORE: 72.5,\n"),
                                  "24.85\n9.85\n"};
    const ScormPackageMade v12 = MakeScormPackage(kindOf(ScormVersion::Scorm12, 0), files);
    ASSERT_EQ(v12.refusal, "");
    std::vector<std::string> names;
    const auto entries = ReadStoredZip(v12.zip);
    // Stops the test here if the zip can't be read, because the next line dereferences entries.
    ASSERT_TRUE(entries);
    for (const ZipEntry& file : *entries) names.push_back(file.name);
    // The order counts too: the manifest has to be the first entry.
    EXPECT_EQ(names,
              (std::vector<std::string>{"imsmanifest.xml", "index.html", "schroefmaat-config.js", "meetschr.ves"}));
    EXPECT_EQ(entry(v12.zip, "index.html"), files.page);
    EXPECT_EQ(entry(v12.zip, "schroefmaat-config.js"), files.settings);
    EXPECT_EQ(entry(v12.zip, "meetschr.ves"), files.reference);
    const std::string manifest12 = entry(v12.zip, "imsmanifest.xml");
    EXPECT_EQ(allMatches(manifest12, "<adlcp:masteryscore>([^<]*)<"),
              (std::vector<std::string>{"72.5", "72.5", "72.5"}));
    EXPECT_EQ(allMatches(manifest12, "href=\"(index\\.html\\?les=\\d)\""),
              (std::vector<std::string>{"index.html?les=1", "index.html?les=2", "index.html?les=3"}));

    // The 2004 manifest holds the pass mark as a fraction of one: 72.5 becomes 0.725, once for
    // each lesson.
    const std::string manifest2004 =
        entry(MakeScormPackage(kindOf(ScormVersion::Scorm2004, 0), files).zip, "imsmanifest.xml");
    EXPECT_NE(manifest2004.find("<schemaversion>2004 4th Edition</schemaversion>"), std::string::npos);
    EXPECT_EQ(allMatches(manifest2004, "<imsss:minNormalizedMeasure>([^<]*)<"),
              (std::vector<std::string>{"0.725", "0.725", "0.725"}));
    EXPECT_EQ(allMatches(manifest2004, "adlcp:scormType=\"(\\w+)\""),
              (std::vector<std::string>{"sco", "sco", "sco", "asset"}));
}

// A lesson alone is one activity with one SCO; the pass mark as 2004 measures it, by case.
TEST(ScormPackage, OneLessonAloneAndEachPassMark) {
    // These settings name no pass mark, so the 0.55 expected below is the default.
    const ScormPackageMade les2 = MakeScormPackage(kindOf(ScormVersion::Scorm2004, 2), {"p", settingsWith(""), "1\n"});
    const std::string manifest = entry(les2.zip, "imsmanifest.xml");
    EXPECT_EQ(allMatches(manifest, "<title>(Les[^<]*)<"), (std::vector<std::string>{"Les 2 Aflezen"}));
    EXPECT_EQ(allMatches(manifest, "href=\"index\\.html\\?les=(\\d)\""), (std::vector<std::string>{"2"}));
    EXPECT_EQ(allMatches(manifest, "<imsss:minNormalizedMeasure>([^<]*)<"), (std::vector<std::string>{"0.55"}));
    // Measures are compared as text, so the exact digits matter: 7.05 must give 0.0705 with its
    // inner zero, and a quoted 100.00 just 1, without trailing zeros.
    const std::pair<const char*, const char*> marks[] = {{"0", "0"},         {"100", "1"},      {"\"100.00\"", "1"},
                                                         {"7.05", "0.0705"}, {"\"50\"", "0.5"}, {"99.99", "0.9999"}};
    // SCORM 1.2 takes the value as written.
    for (const char* written : {"72.5", "\"72.50\"", "0", "100"}) {
        const std::string settings = settingsWith(std::string("  SCHROEFMAAT_BEHEERSINGSSCORE: ") + written + ",\n");
        const ScormPackageMade made = MakeScormPackage(kindOf(ScormVersion::Scorm12, 3), {"p", settings, "1\n"});
        // Only the quotes go: "72.50" is expected as 72.50, with its last zero, where the 2004
        // form drops such zeros.
        std::string unquoted = written;
        unquoted.erase(std::remove(unquoted.begin(), unquoted.end(), '"'), unquoted.end());
        EXPECT_EQ(allMatches(entry(made.zip, "imsmanifest.xml"), "<adlcp:masteryscore>([^<]*)<"),
                  (std::vector<std::string>{unquoted}))
            << written;
    }
    for (const auto& [written, measure] : marks) {
        const std::string settings = settingsWith(std::string("  SCHROEFMAAT_BEHEERSINGSSCORE: ") + written + ",\n");
        const ScormPackageMade made = MakeScormPackage(kindOf(ScormVersion::Scorm2004, 1), {"p", settings, "1\n"});
        EXPECT_EQ(allMatches(entry(made.zip, "imsmanifest.xml"), "<imsss:minNormalizedMeasure>([^<]*)<"),
                  (std::vector<std::string>{measure}))
            << written;
    }
}

TEST(ScormPackage, RefusesTheCodeInTheClearAPassMarkThatIsNoneAndALargeReferenceFile) {
    // The first two cases write the code's key bare and then quoted with a space before the colon.
    // The pass marks fail on a third decimal, a decimal comma, empty text, a value just outside 0
    // to 100 on either side, and letters. The reference file is 65537 characters, one more than 64
    // * 1024.
    const std::pair<ScormPackageFiles, const char*> cases[] = {
        {{"p", "schroefmaatSettings = {\n  SCHROEFMAAT_CODE: \"MOTOR\",\n};\n", "1\n"}, "SCHROEFMAAT_CODE_SHA256"},
        {{"p", "schroefmaatSettings = { \"SCHROEFMAAT_CODE\" : \"MOTOR\" };\n", "1\n"}, "SCHROEFMAAT_CODE_SHA256"},
        {{"p", settingsWith("  SCHROEFMAAT_BEHEERSINGSSCORE: 55.555,\n"), "1\n"},
         "moet een getal van 0 tot en met 100"},
        {{"p", settingsWith("  SCHROEFMAAT_BEHEERSINGSSCORE: \"72,5\",\n"), "1\n"},
         "moet een getal van 0 tot en met 100"},
        {{"p", settingsWith("  SCHROEFMAAT_BEHEERSINGSSCORE: \"\",\n"), "1\n"}, "moet een getal van 0 tot en met 100"},
        {{"p", settingsWith("  SCHROEFMAAT_BEHEERSINGSSCORE: 101,\n"), "1\n"}, "moet een getal van 0 tot en met 100"},
        {{"p", settingsWith("  SCHROEFMAAT_BEHEERSINGSSCORE: -1,\n"), "1\n"}, "moet een getal van 0 tot en met 100"},
        {{"p", settingsWith("  SCHROEFMAAT_BEHEERSINGSSCORE: \"abc\",\n"), "1\n"},
         "moet een getal van 0 tot en met 100"},
        {{"p", settingsWith(""), std::string(64 * 1024 + 1, '1')}, "meetschr.ves is te groot voor les 3"},
    };
    for (const auto& [files, refusal] : cases) {
        const ScormPackageMade made = MakeScormPackage(kScormPackageKinds[0], files);
        // A refusal must leave no zip at all, so a caller can't write out a half-made package.
        EXPECT_EQ(made.zip, "") << files.settings;
        EXPECT_NE(made.refusal.find(refusal), std::string::npos) << made.refusal;
    }
    EXPECT_NE(PageOfScormPackage("PK no zip", "x.zip").refusal, "");
}

// Binary mode keeps the bytes of a zip as they are. A file that can't be opened reads as empty
// text, without an error of its own.
std::string readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// schroefmaat --schoolpakket: every kind, by its name, in the current folder.
TEST(SchoolPackageCommand, WritesEveryKindWithTheSchoolsFiles) {
    // Has to come before the files are written: the relative names below resolve in this folder,
    // and it must live until the last check.
    const WorkingScratchFolder folder("schoolpakket");
    const std::string settings = settingsWith("  SCHROEFMAAT_BEHEERSINGSSCORE: 70,\n");
    // The built package holds other settings and another reference file than the two written next,
    // so the checks can tell the school's files from the ones they replace; only the page is
    // carried over. Each temporary stream closes at the end of its statement, which puts the
    // contents on disk before the command reads them.
    std::ofstream("gebouwd.zip", std::ios::binary)
        << MakeScormPackage(kScormPackageKinds[0], {"<html>lessen</html>", settingsWith(""), "1\n"}).zip;
    std::ofstream("meetschr.ves") << "24.85\n";
    std::ofstream("schroefmaat-config.js") << settings;
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(MakeSchoolPackages({"gebouwd.zip", "meetschr.ves", "schroefmaat-config.js"}, out, errors), 0)
        << errors.str();
    for (const ScormPackageKind& kind : kScormPackageKinds) {
        const std::string zip = readWhole(folder.path() / kind.fileName);
        EXPECT_EQ(entry(zip, "index.html"), "<html>lessen</html>") << kind.fileName;
        EXPECT_EQ(entry(zip, "meetschr.ves"), "24.85\n");
        EXPECT_EQ(entry(zip, "schroefmaat-config.js"), settings);
        EXPECT_NE(out.str().find(kind.fileName), std::string::npos);
    }
    // Opening the file again empties it first, so the earlier settings with the hashed code are
    // gone.
    std::ofstream("schroefmaat-config.js") << "schroefmaatSettings = { SCHROEFMAAT_CODE: \"MOTOR\" };\n";
    std::ostringstream refused;
    EXPECT_EQ(MakeSchoolPackages({"gebouwd.zip", "meetschr.ves", "schroefmaat-config.js"}, out, refused), 2);
    EXPECT_NE(refused.str().find("SCHROEFMAAT_CODE_SHA256"), std::string::npos);
    // The message names the key to use but must not repeat the code itself, since error output may
    // end up in a log.
    EXPECT_EQ(refused.str().find("MOTOR"), std::string::npos);
    std::ostringstream missing;
    // The settings file still holds the code in the clear at this point, yet the message has to
    // name the package that can't be read.
    EXPECT_EQ(MakeSchoolPackages({"er-niet.zip", "meetschr.ves", "schroefmaat-config.js"}, out, missing), 2);
    EXPECT_NE(missing.str().find("er-niet.zip kan niet gelezen worden"), std::string::npos);
}

}  // namespace
