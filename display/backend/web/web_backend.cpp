#include "display/backend/web/web_backend.h"

#include <emscripten.h>

#include <string>

#include "display/backend/web/page_calls.h"

// The page side (schroefmaat.webPage) lives in web_page.js, which is put before the program's
// code; the pointer kinds it queues are PointerEvent::Kind's (shared_constants.js).

// The formatter would split the JavaScript === into "== =".
// clang-format off
EM_JS(int, webNextKey, (char* buffer), {
    const key = schroefmaat.webPage.takeKey();
    if (key === undefined) return -1;
    const bytes = new TextEncoder().encode(key);
    if (bytes.length > 4) return -1;
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

EM_JS(int, webNextPointer, (double* event), {
    const next = schroefmaat.webPage.takePointer();
    if (next === undefined) return 0;
    HEAPF64.set([ next.kind, next.x, next.y, next.steps ], event >> 3);
    return 1;
});
// clang-format on

EM_ASYNC_JS(void, webWaitForKey, (double milliseconds), { await schroefmaat.webPage.waitForKey(milliseconds); });

EM_JS(double, webSecondsSinceMidnight, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
});

EM_JS(void, webBeep, (), { schroefmaat.webPage.beep(); });

// The lines in reading order, one a line as "ROW COLUMN TEXT" (none holds a line feed), and
// the control the arrow points at when pointing is 1. The formatter would split !==.
// clang-format off
EM_JS(void, webShowText, (int picture, const char* lines, int pointing, const char* control), {
    schroefmaat.webPage.showText(picture !== 0, UTF8ToString(lines), pointing !== 0 ? UTF8ToString(control) : null);
});
// clang-format on

// Blinking text stays lit for a user who asked the browser for less motion.
EM_JS(int, webBlinks, (), { return matchMedia('(prefers-reduced-motion: reduce)').matches ? 0 : 1; });

EM_JS(void, webProgramEnded, (int status, const char* reason),
      { schroefmaat.webPage.ended(status, UTF8ToString(reason)); });

void WebBackend::present(const Frame& frame) { picture_.show(frame); }

std::optional<std::string> WebBackend::nextKey() {
    char buffer[4];
    const int length = webNextKey(buffer);
    if (length < 0) return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<PointerEvent> WebBackend::nextPointer() {
    double event[4];
    if (webNextPointer(event) == 0 || picture_.pictureWidth() == 0) return std::nullopt;
    if (static_cast<PointerEvent::Kind>(static_cast<int>(event[0])) == PointerEvent::Kind::Wheel)
        return PointerEvent{PointerEvent::Kind::Wheel, 0, 0, static_cast<int>(event[3])};
    // The fractions are below 1, so the pixel lies on the frame on show.
    const auto x = static_cast<int>(event[1] * picture_.pictureWidth());
    const auto y = static_cast<int>(event[2] * picture_.pictureHeight());
    return PointerEvent{PointerEvent::Kind::Press, x, y, 0};
}

void WebBackend::idle(double maxSeconds) {
    // Input already queued does not cut the wait short: only input that arrives meanwhile
    // wakes it.
    if (maxSeconds <= 0) return;
    webWaitForKey(maxSeconds * 1000);
    // A new window size wakes the wait too.
    picture_.refit();
}

double WebBackend::monotonicSeconds() { return emscripten_get_now() / 1000; }

double WebBackend::secondsSinceMidnight() { return webSecondsSinceMidnight(); }

void WebBackend::beep() { webBeep(); }

bool WebBackend::blinks() const { return webBlinks() != 0; }

void WebBackend::showText(const ShownText& text) {
    std::string lines;
    for (const ShownLine& line : text.lines)
        lines += std::to_string(line.row) + ' ' + std::to_string(line.column) + ' ' + line.text + '\n';
    webShowText(text.picture ? 1 : 0, lines.c_str(), text.pointedControl ? 1 : 0,
                text.pointedControl.value_or("").c_str());
}

void announceProgramEnd(int status, const std::string& reason) { webProgramEnded(status, reason.c_str()); }
