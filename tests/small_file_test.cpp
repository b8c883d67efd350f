/*
 * Tries bounded reading and opening of files on real files, a FIFO, a folder and a device, and the
 * decoding of file bytes into UTF-8. The fixture makes its files in a scratch folder of its own,
 * and the results are judged by their fault, error number and bytes. Decoding works on strings
 * alone, so its test does without the fixture.
 */
#include "files/small_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/file_text_encoding.h"
#include "tests/scratch_folder.h"

namespace {

using namespace std::string_literals;

class SmallFileReading : public testing::Test {
protected:
    std::string path(const std::string& name) const { return (scratch_.path() / name).string(); }

    std::string write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, closed and flushed when this statement ends, so the file is
        // complete before its path is returned.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    ScratchFolder scratch_{"schroefmaat-files"};
};

TEST_F(SmallFileReading, ReadsARegularFileUpToTheBound) {
    // The text is 7 bytes with its line ending, so the bound itself still passes. With a bound of
    // 6 the size is reported but no partial bytes are kept.
    const SmallFile file = ReadSmallFile(write("maten", "24.85\r\n"), 7);
    EXPECT_TRUE(file.read());
    EXPECT_EQ(file.bytes, "24.85\r\n");

    const SmallFile over = ReadSmallFile(write("groot", "24.85\r\n"), 6);
    EXPECT_EQ(over.fault, FileFault::TooLarge);
    EXPECT_EQ(over.size, 7u);
    EXPECT_TRUE(over.bytes.empty());
}

// What is not a regular file is refused from the open descriptor, at once: a FIFO without a
// writer would hold a plain open up for ever, a device never ends.
TEST_F(SmallFileReading, RefusesWhatIsNoRegularFileWithoutWaiting) {
    // Without the FIFO its case would meet a missing path and report the wrong fault, so the test
    // stops here.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(path("map"));
    struct Case {
        std::string path;
        FileFault fault;
        int error;
    };
    for (const Case& c : {Case{path("fifo"), FileFault::NotRegular, 0}, Case{"/dev/zero", FileFault::NotRegular, 0},
                          Case{path("map"), FileFault::Folder, 0}, Case{path("weg"), FileFault::System, ENOENT}}) {
        const SmallFile file = ReadSmallFile(c.path, 1024);
        EXPECT_EQ(file.fault, c.fault) << c.path;
        EXPECT_EQ(file.error, c.error) << c.path;
    }
}

TEST_F(SmallFileReading, OpensForWritingOnlyARegularFile) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    EXPECT_EQ(OpenRegularFile(path("fifo"), O_RDWR | O_APPEND).fault, FileFault::NotRegular);
    const OpenedFile created = OpenRegularFile(path("nieuw"), O_WRONLY | O_CREAT, 0600);
    EXPECT_TRUE(created.opened());
    EXPECT_GE(created.file.get(), 0);
}

TEST(FileTextDecoding, DropsTheMarkAndTurnsUtf16IntoUtf8) {
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF"
                             "24.85"),
              "24.85");
    // Low byte first: D8 00 is U+00D8, which UTF-8 writes as C3 98. The s suffix keeps the zero
    // bytes, and the split literals stop a following digit from joining the escape before it.
    EXPECT_EQ(DecodeFileText("\xFF\xFE"
                             "2\0"
                             "4\0"
                             "\xD8\0"s),
              "24\xC3\x98");
    EXPECT_EQ(DecodeFileText("\xFE\xFF"
                             "\0"
                             "2\0"
                             "4"s),
              "24");
    // Three bytes follow the mark, one and a half UTF-16 units, so there is no text at all rather
    // than a shortened one.
    EXPECT_EQ(DecodeFileText("\xFF\xFE"
                             "2\0"
                             "4"s),
              std::nullopt);
    EXPECT_EQ(DecodeFileText("24.85"), "24.85");
}

}  // namespace
