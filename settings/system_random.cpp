/*
 * Fills a buffer of any length from getentropy, in pieces of at most 256 bytes, and throws at the
 * first piece that fails.
 */
#include "settings/system_random.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

void FillFromSystemRandom(unsigned char* bytes, std::size_t size) {
    // getentropy gives at most 256 bytes a call.
    for (std::size_t done = 0; done < size;) {
        const std::size_t part = std::min<std::size_t>(size - done, 256);
        if (getentropy(bytes + done, part) != 0) throw std::runtime_error("de toevalsbron van het systeem werkt niet");
        done += part;
    }
}
