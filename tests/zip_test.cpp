// The zip the learning platform's packages are written in: the format's own check value, an
// archive read back as written, and a damaged or compressed one refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "files/crc32.h"
#include "files/zip_reader.h"
#include "files/zip_writer.h"
#include "scratch_folder.h"

namespace {

const std::vector<ZipEntry> kEntries = {
    {"imsmanifest.xml", "<manifest/>\n"}, {"leeg", ""}, {"bytes.bin", std::string("\0\xff\x80 ab", 6)}};

TEST(Zip, Crc32HasTheCheckValues) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(Zip, ReadsBackWhatItWrote) {
    const std::string zip = StoredZip(kEntries);
    const auto read = ReadStoredZip(zip);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), kEntries.size());
    for (std::size_t k = 0; k < kEntries.size(); ++k) {
        EXPECT_EQ((*read)[k].name, kEntries[k].name);
        EXPECT_EQ((*read)[k].data, kEntries[k].data);
    }
    EXPECT_EQ(StoredZip(kEntries), zip) << "the same files give the same bytes";
    EXPECT_EQ(ReadStoredZip(StoredZip({}))->size(), 0u);
}

// The tools everyone has accept it: Info-ZIP's test and Python's zipfile.
TEST(Zip, UnzipAndPythonAcceptIt) {
    const ScratchFolder folder("zip");
    const std::string path = (folder.path() / "test.zip").string();
    std::ofstream(path, std::ios::binary) << StoredZip(kEntries);
    EXPECT_EQ(std::system(("unzip -tq " + path + " >/dev/null").c_str()), 0);
    const std::string python = "import sys, zipfile; sys.exit(zipfile.ZipFile(sys.argv[1]).testzip())";
    EXPECT_EQ(std::system(("python3 -c '" + python + "' " + path).c_str()), 0);
}

TEST(Zip, RefusesWhatIsNoStoredZip) {
    const std::string zip = StoredZip(kEntries);
    std::string badCrc = zip;
    badCrc[30 + kEntries[0].name.size()] ^= 1;  // the first entry's first byte
    std::string deflated = zip;
    deflated[8] = 8;  // the local header's method
    deflated[zip.find("PK\x01\x02") + 10] = 8;
    const std::string cases[] = {"", "no zip at all", zip.substr(0, zip.size() - 1), zip.substr(10), badCrc, deflated};
    for (const std::string& bytes : cases) EXPECT_FALSE(ReadStoredZip(bytes)) << bytes.size();
}

}  // namespace
