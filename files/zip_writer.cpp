/*
 * Fills two strings in one pass: the archive, with each local header, name and data, and the
 * directory, whose matching record points back at that header. The directory goes in after the
 * last entry, followed by the end record that tells where it starts and how long it is. Sizes are
 * checked before they are written, because put16 and put32 drop the higher bits without a sign.
 */
#include "files/zip_writer.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "files/crc32.h"

namespace {

void put16(std::string& out, std::size_t value) {
    // Low byte first: 0x1234 goes out as 34 12.
    for (int k = 0; k < 2; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFFu);
}

void put32(std::string& out, std::size_t value) {
    for (int k = 0; k < 4; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFFu);
}

// Years since 1980 from bit 9, the month from bit 5, then the day: 0 + (1 << 5) + 1 = 0x21.
constexpr std::size_t kDate1980 = 0x21;  // 1980-01-01 in the DOS date form
constexpr std::size_t kVersion = 20;

// From "version needed" on, the local and central headers share these fields.
void putCommonFields(std::string& out, const ZipEntry& entry, std::uint32_t crc) {
    put16(out, kVersion);
    put16(out, 0);  // flags
    put16(out, 0);  // stored
    put16(out, 0);  // time
    put16(out, kDate1980);
    put32(out, crc);
    put32(out, entry.data.size());
    put32(out, entry.data.size());
    put16(out, entry.name.size());
    put16(out, 0);  // extra field
}

}  // namespace

std::string StoredZip(const std::vector<ZipEntry>& entries) {
    constexpr std::size_t kMax32 = std::numeric_limits<std::uint32_t>::max();
    if (entries.size() > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("zip: too many entries");
    std::string zip;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        // The archive's size so far is checked too, as it becomes this entry's 32-bit offset.
        if (entry.name.size() > std::numeric_limits<std::uint16_t>::max() || entry.data.size() > kMax32 ||
            zip.size() > kMax32)
            throw std::length_error("zip: " + entry.name + " is too large");
        const std::uint32_t crc = Crc32(entry.data);
        // Taken before the header is added: after a first entry with a 5-byte name and 10 bytes of
        // data, the second starts at 30 + 5 + 10 = 45.
        const std::size_t offset = zip.size();
        put32(zip, 0x04034B50);
        putCommonFields(zip, entry, crc);
        zip += entry.name;
        zip += entry.data;
        put32(directory, 0x02014B50);
        put16(directory, kVersion);  // made by
        putCommonFields(directory, entry, crc);
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, offset);
        directory += entry.name;
    }
    // Catches what the last entry added, which the check in the loop has not seen.
    if (zip.size() > kMax32 || directory.size() > kMax32) throw std::length_error("zip: too large");
    const std::size_t directoryStart = zip.size();
    zip += directory;
    put32(zip, 0x06054B50);
    put16(zip, 0);  // this disk
    put16(zip, 0);  // the directory's disk
    // Written twice: the entries on this disk, then those in the whole archive.
    put16(zip, entries.size());
    put16(zip, entries.size());
    put32(zip, directory.size());
    put32(zip, directoryStart);
    put16(zip, 0);  // comment
    return zip;
}
