#include "display/backend/sdl/sdl_bell.h"

#include <dlfcn.h>

namespace {
constexpr int kRate = 22050;
constexpr int kPitch = 800;
constexpr int kSamples = kRate / 4;
constexpr Sint16 kLoudness = 6000;  // well below full scale: a bell, not an alarm

// The Linux sound library writes a dozen lines to standard error when it finds no sound
// card, for each device it tries. A missing card is no error here, so its own messages are
// sent nowhere; they are its only output on standard error, so nothing of ours is lost.
void saySoundLibraryNothing(const char*, int, const char*, int, const char*, ...) {}

void quietLinuxSoundLibrary() {
    using SetHandler = int (*)(decltype(&saySoundLibraryNothing));
    // Kept open: the library holds on to the handler.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) return;
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(saySoundLibraryNothing);
}
}  // namespace

SdlBell::SdlBell() {
    wave_.resize(kSamples);
    for (int i = 0; i < kSamples; ++i) wave_[i] = (i * 2 * kPitch / kRate) % 2 == 0 ? kLoudness : -kLoudness;
}

void SdlBell::open() {
    opened_ = true;
    quietLinuxSoundLibrary();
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
