/*
 * Works from the back: the end record gives the central directory's place and count, each
 * directory record gives an entry's size, checksum and local header, and the local header tells
 * where the data starts. One fault in any entry gives up the whole archive, not just that entry.
 * Offsets taken from the archive go through fits before get reads there, as get checks nothing
 * itself.
 */
#include "files/zip_reader.h"

#include <cstdint>

#include "files/crc32.h"

namespace {

// Little-endian fields, each read only within the bytes.
struct Bytes {
    std::string_view all;
    // Subtracts because at + length could wrap round: in 100 bytes, at 90 with length 20 fails, as
    // 20 > 10.
    bool fits(std::size_t at, std::size_t length) const { return at <= all.size() && length <= all.size() - at; }
    std::uint32_t get(std::size_t at, int width) const {
        std::uint32_t value = 0;
        // From the last byte down, so the bytes 50 4B give 0x4B50.
        for (int k = width - 1; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(all[at + k]);
        return value;
    }
};

constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;

}  // namespace

std::optional<std::vector<ZipEntry>> ReadStoredZip(std::string_view zip) {
    const Bytes bytes{zip};
    if (zip.size() < kEndSize) return std::nullopt;
    // The end record, found from the back past a comment of at most 65535 bytes.
    std::size_t end = zip.size() - kEndSize;
    // end is tested for 0 before it is lowered, so it cannot wrap below the start.
    for (std::size_t back = 0; bytes.get(end, 4) != 0x06054B50u; ++back, --end)
        if (end == 0 || back == 0xFFFFu) return std::nullopt;
    // A count of 0 gives an empty list, which is not the same as no zip.
    const std::size_t count = bytes.get(end + 10, 2);
    std::size_t at = bytes.get(end + 16, 4);
    std::vector<ZipEntry> entries;
    for (std::size_t k = 0; k < count; ++k) {
        if (!bytes.fits(at, kCentralSize) || bytes.get(at, 4) != 0x02014B50u) return std::nullopt;
        const std::size_t nameLength = bytes.get(at + 28, 2);
        const std::size_t skipped = bytes.get(at + 30, 2) + bytes.get(at + 32, 2);
        const std::uint32_t crc = bytes.get(at + 16, 4);
        const std::size_t size = bytes.get(at + 20, 4);
        const std::size_t local = bytes.get(at + 42, 4);
        // Method 0 is stored, where the packed and plain sizes must agree.
        if (bytes.get(at + 10, 2) != 0 || size != bytes.get(at + 24, 4)) return std::nullopt;
        if (!bytes.fits(at + kCentralSize, nameLength)) return std::nullopt;
        if (!bytes.fits(local, kLocalSize) || bytes.get(local, 4) != 0x04034B50u) return std::nullopt;
        // Uses the local header's own name and extra lengths, since its extra field may differ
        // from the directory's.
        const std::size_t start = local + kLocalSize + bytes.get(local + 26, 2) + bytes.get(local + 28, 2);
        if (!bytes.fits(start, size)) return std::nullopt;
        ZipEntry entry{std::string(zip.substr(at + kCentralSize, nameLength)), std::string(zip.substr(start, size))};
        if (Crc32(entry.data) != crc) return std::nullopt;
        entries.push_back(std::move(entry));
        at += kCentralSize + nameLength + skipped;
    }
    return entries;
}
