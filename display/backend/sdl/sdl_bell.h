#pragma once
#include <SDL.h>

#include <vector>

// The bell: a quarter second of an 800 Hz square wave on the default sound device.
// Without a sound device it is silent; that is never an error. The device is opened at the
// first bell: looking for one takes a noticeable time at start-up, and a device left open
// keeps a thread of its own busy.
class SdlBell {
public:
    SdlBell();
    ~SdlBell();
    SdlBell(const SdlBell&) = delete;
    SdlBell& operator=(const SdlBell&) = delete;

    // Returns at once; the sound plays on behind the program.
    void ring();

private:
    void open();

    bool opened_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::vector<Sint16> wave_;
};
