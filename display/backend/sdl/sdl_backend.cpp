#include "display/backend/sdl/sdl_backend.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "app/restart.h"
#include "display/backend/sdl/sdl_keys.h"

namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 200;
constexpr char kTitle[] = "De schroefmaat";
constexpr int kWindowedHeight = 960;  // 1280x960 out of full-screen: 4:3, the 8x8 text easy to read

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// Whether the user named this driver in SDL_VIDEODRIVER (a comma-separated list).
bool driverRequested(const char* driver) {
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (requested == nullptr) return false;
    const std::string list = std::string(",") + requested + ",";
    return list.find(std::string(",") + driver + ",") != std::string::npos;
}

int displayOf(SDL_Window* window) { return std::max(0, SDL_GetWindowDisplayIndex(window)); }

SDL_Rect desktopBounds(int display) {
    SDL_Rect bounds{0, 0, kWindowedHeight * 4 / 3, kWindowedHeight};
    SDL_GetDisplayBounds(display, &bounds);
    return bounds;
}

// The size of the window after leaving full-screen; smaller where the desktop is.
SDL_Point windowedSize(SDL_Window* window) {
    SDL_Rect usable{0, 0, kWindowedHeight * 4 / 3, kWindowedHeight};
    SDL_GetDisplayUsableBounds(displayOf(window), &usable);
    const int height = std::min({kWindowedHeight, usable.h * 9 / 10, usable.w * 9 / 10 * 3 / 4});
    return SDL_Point{height * 4 / 3, height};
}

SDL_Window* openWindow() {
    // As large as the desktop: without a window manager nobody carries out the full-screen
    // request, and the window would keep whatever size it was given.
    const SDL_Rect desktop = desktopBounds(0);
    SDL_Window* window = SDL_CreateWindow(kTitle, desktop.x, desktop.y, desktop.w, desktop.h,
                                          SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) fail("cannot open a window");
    SDL_ShowCursor(SDL_DISABLE);
    return window;
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) fail("cannot draw in the window");
    // Best effort: without vsync a present merely tears.
    SDL_RenderSetVSync(renderer, 1);
    return renderer;
}

SDL_Texture* createPicture(SDL_Renderer* renderer) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                             kPictureWidth, kPictureHeight);
    if (texture == nullptr) fail("cannot create the picture");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

}  // namespace

SdlBackend::Video::Video() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no video");
    // SDL may fall back to a driver that shows nothing; then a machine without a display
    // would run unseen instead of taking the failure path.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    if (invisible && !driverRequested(driver)) {
        SDL_Quit();
        throw std::runtime_error(std::string("no display: only the invisible video driver \"") + driver +
                                 "\" is available");
    }
}

SdlBackend::Video::~Video() { SDL_Quit(); }

SdlBackend::SdlBackend()
    : window_(openWindow()), renderer_(openRenderer(window_.get())), picture_(createPicture(renderer_.get())) {
    // Mouse and key-release events would only wake the idle loop for nothing.
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_KEYUP})
        SDL_EventState(type, SDL_IGNORE);
    SDL_StartTextInput();
}

void SdlBackend::present(const Frame& frame) {
    if (frame.height != kPictureHeight || (frame.width != kPictureWidth && frame.width * 2 != kPictureWidth))
        throw std::invalid_argument("a frame must be 640x200 or 320x200");
    const std::uint8_t* pixels = frame.rgba.data();
    if (frame.width != kPictureWidth) {
        doubled_.resize(static_cast<std::size_t>(kPictureWidth) * kPictureHeight * 4);
        for (std::size_t i = 0; i < static_cast<std::size_t>(frame.width) * kPictureHeight; ++i) {
            std::memcpy(&doubled_[i * 8], &frame.rgba[i * 4], 4);
            std::memcpy(&doubled_[i * 8 + 4], &frame.rgba[i * 4], 4);
        }
        pixels = doubled_.data();
    }
    SDL_UpdateTexture(picture_.get(), nullptr, pixels, kPictureWidth * 4);
    hasPicture_ = true;
    redraw();
}

std::optional<std::string> SdlBackend::nextKey() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    throwIfClosed();
    if (keys_.empty()) return std::nullopt;
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void SdlBackend::idle(double maxSeconds) {
    const double deadline = monotonicSeconds() + maxSeconds;
    // Other events (expose, focus) are handled and the wait goes on for the time left.
    while (keys_.empty() && !closed_) {
        const double left = deadline - monotonicSeconds();
        if (left <= 0) break;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000)))) handle(event);
    }
    throwIfClosed();
}

double SdlBackend::monotonicSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter() - counterStart_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlBackend::secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const time_t seconds = system_clock::to_time_t(now);
    tm local{};
    localtime_r(&seconds, &local);
    const double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void SdlBackend::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_KEYDOWN:
        handleKeyDown(event.key.keysym);
        break;
    case SDL_TEXTINPUT:
        for (std::string& key : typedKeyTexts(event.text.text)) keys_.push_back(std::move(key));
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            redraw();
        break;
    case SDL_RENDER_TARGETS_RESET:
        redraw();
        break;
    default:
        break;
    }
}

void SdlBackend::handleKeyDown(const SDL_Keysym& key) {
    const bool altEnter = key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0;
    if (altEnter || key.sym == SDLK_F11) {
        toggleFullScreen();
        return;
    }
    if (auto text = pressedKeyText(key)) keys_.push_back(std::move(*text));
}

void SdlBackend::toggleFullScreen() {
    SDL_Window* window = window_.get();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window, 0);
        // Some window systems keep the full-screen size after leaving it.
        const SDL_Point size = windowedSize(window);
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_ShowCursor(SDL_ENABLE);
    } else {
        // Covering the desktop first, for want of a window manager (as when opening).
        const SDL_Rect desktop = desktopBounds(displayOf(window));
        SDL_SetWindowPosition(window, desktop.x, desktop.y);
        SDL_SetWindowSize(window, desktop.w, desktop.h);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_ShowCursor(SDL_DISABLE);
    }
    redraw();
}

void SdlBackend::fitToOutput() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) fail("cannot measure the window");
    if (scaled_ && width == outputWidth_ && height == outputHeight_) return;
    outputWidth_ = width;
    outputHeight_ = height;
    // The adapter's picture filled a 4:3 screen; the rest of the window stays black.
    const bool wide = width * 3 >= height * 4;
    const int rectWidth = wide ? height * 4 / 3 : width;
    const int rectHeight = wide ? height : width * 3 / 4;
    pictureRect_ = SDL_Rect{(width - rectWidth) / 2, (height - rectHeight) / 2, rectWidth, rectHeight};
    // Nearest-neighbour straight to the rectangle would make rows 4 and 5 pixels tall in
    // turn; a whole multiple keeps them equal and the linear step down only softens edges.
    const int across = std::max(1, (rectWidth + kPictureWidth - 1) / kPictureWidth);
    const int down = std::max(1, (rectHeight + kPictureHeight - 1) / kPictureHeight);
    scaled_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                    kPictureWidth * across, kPictureHeight * down));
    if (!scaled_) fail("cannot create the scaled picture");
    SDL_SetTextureBlendMode(scaled_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(scaled_.get(), SDL_ScaleModeLinear);
}

void SdlBackend::redraw() {
    if (!hasPicture_) return;
    fitToOutput();
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, scaled_.get());
    SDL_RenderCopy(renderer, picture_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, scaled_.get(), nullptr, &pictureRect_);
    SDL_RenderPresent(renderer);
}

void SdlBackend::throwIfClosed() const {
    if (closed_) throw ProgramExit{0};
}
