#include "display/backend/sdl/sdl_bell.h"

namespace {
constexpr int kRate = 22050;
constexpr int kPitch = 800;
constexpr int kSamples = kRate / 4;
constexpr Sint16 kLoudness = 6000;  // well below full scale: a bell, not an alarm
}  // namespace

SdlBell::SdlBell() {
    wave_.resize(kSamples);
    for (int i = 0; i < kSamples; ++i) wave_[i] = (i * 2 * kPitch / kRate) % 2 == 0 ? kLoudness : -kLoudness;
}

void SdlBell::open() {
    opened_ = true;
    // Its own subsystem, so a machine without sound still gets its window.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlBell::~SdlBell() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBell::ring() {
    if (!opened_) open();
    if (device_ == 0) return;
    const auto bytes = static_cast<Uint32>(wave_.size() * sizeof(Sint16));
    // At most one bell waits behind the one sounding, so a held key cannot queue up minutes.
    if (SDL_GetQueuedAudioSize(device_) > bytes) return;
    SDL_QueueAudio(device_, wave_.data(), bytes);
}
