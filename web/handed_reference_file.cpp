// The page hands the program its reference file here, as it found it: the bytes, or only the
// size of a file too large to take in (it is never read whole), the server's refusal, or
// nothing.
#include "web/handed_reference_file.h"

#include <emscripten.h>

#include <cerrno>

#include <string>
#include <utility>

#include "files/handed_file.h"
#include "web/page_boundary.h"

namespace {

HandedFile& handed() {
    static HandedFile file;
    return file;
}

std::string arriving;

}  // namespace

ReferenceSource HandedReferenceFile() {
    return {kReferenceFileName, [] { return handed().read(kReferenceFileMaxBytes); }};
}

// Room for the bytes of a file of this length, which the page fills before handing it over.
extern "C" EMSCRIPTEN_KEEPALIVE char* webReferenceFileRoom(int length) {
    arriving.assign(static_cast<std::size_t>(length), '\0');
    return arriving.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void webHandReferenceFileBytes() { handed().handBytes(std::move(arriving)); }

// A size past 4 GiB fits a JavaScript number, not a 32-bit int.
extern "C" EMSCRIPTEN_KEEPALIVE void webHandReferenceFileSize(double size) {
    handed().handSize(static_cast<std::uintmax_t>(size));
}

extern "C" EMSCRIPTEN_KEEPALIVE void webTakeAwayReferenceFile() { handed().takeAway(); }

// The server's answer for a file it did not give (0: none came), as the system's reason that
// lesson 3 names: a file the server may not give is one the program may not read; any other
// answer is a fault in reading it.
extern "C" EMSCRIPTEN_KEEPALIVE void webHandReferenceFileRefusal(int status) {
    handed().handFault(status == 401 || status == 403 ? EACCES : EIO);
}
