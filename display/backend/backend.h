#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "display/backend/frame.h"
#include "display/backend/pointer_event.h"
#include "display/backend/program_exit.h"
#include "display/backend/shown_text.h"

// A backend keeps at most this many unread keys, as a keyboard's buffer did: keys typed
// beyond them are dropped (the bell may sound). A held key or a burst of typing therefore
// waits at most this many reads. The web page takes the same number (shared_constants.js).
constexpr std::size_t kTypeAheadKeys = 15;

// What the display layer needs from a platform. The core pulls; a backend never calls in.
// nextKey and idle may throw ProgramExit{0} once the user closed the window (or a watcher
// ends the run); no other call throws.
class Backend {
public:
    virtual ~Backend() = default;

    // Whether the graphics modes can be entered. Asked on every mode switch; false makes
    // the switch fail, which the start-up check turns into the error page.
    virtual bool supportsGraphics() const = 0;

    // Show one finished frame (RGBA, the mode's size: 640x200 or 320x200). Called only when
    // the picture changed, at most about 60 times a second. May block for one vsync at most.
    virtual void present(const Frame& frame) = 0;

    // The next key text, or nothing. Never blocks. Key texts (key_texts.h): one character, or
    // character 0 followed by the scan character for an extended key ("\0H" up, "\0P" down).
    virtual std::optional<std::string> nextKey() = 0;

    // The next press or wheel turn, or nothing. Never blocks. Called after nextKey found no
    // key; a backend keeps only a few, so a storm of clicks cannot pile up behind the program.
    virtual std::optional<PointerEvent> nextPointer() = 0;

    // Sleep until a key or pointer event arrives or maxSeconds have passed, whichever is
    // first. Input that was already queued when idle was called does not end it, so a timed
    // wait sleeps through type-ahead; a closed window (or a signal to end) does, within a
    // few milliseconds. The only place where the program gives up the CPU.
    virtual void idle(double maxSeconds) = 0;

    // A clock that never goes back and ignores midnight, in seconds.
    virtual double monotonicSeconds() = 0;

    // Time of day in seconds since midnight (fraction allowed).
    virtual double secondsSinceMidnight() = 0;

    // Sound the bell once; returns at once.
    virtual void beep() = 0;

    // Whether blinking text blinks; false keeps it lit, for a user who asked for less motion.
    virtual bool blinks() const { return true; }

    // Whether someone reads the screen's text beside the picture; only then is it read off
    // the screen and handed to showText.
    virtual bool readsText() const { return false; }

    // The screen's text, after present, each time it changed: blinking never changes it and
    // the running clock is left out of it. Never blocks. Called only when readsText().
    virtual void showText(const ShownText& text) { (void)text; }
};
