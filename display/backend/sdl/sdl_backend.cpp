#include "display/backend/sdl/sdl_backend.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "display/backend/input_queue.h"
#include "display/backend/sdl/sdl_keys.h"
#include "display/backend/sdl/window_icon.h"

namespace {

constexpr char kTitle[] = "De schroefmaat";
constexpr int kWindowedHeight = 960;  // 1280x960 out of full-screen: 4:3, the 8x8 text easy to read
// Any smaller, and the 640 columns of the picture would lose some of their pixels.
constexpr SDL_Point kMinimumSize{640, 480};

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
    SDL_SetWindowMinimumSize(window, kMinimumSize.x, kMinimumSize.y);
    setWindowIcon(window);
    SDL_ShowCursor(SDL_DISABLE);
    return window;
}

}  // namespace

SdlBackend::Video::Video() {
    // The plain window surface, not one emulated with OpenGL: it sends only the changed
    // rectangles to the screen and spares the start-up probe of the GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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

SdlBackend::SdlBackend() : window_(openWindow()), picture_(window_.get()) {
    // A window without a surface to draw in fails here, on the error path, not later.
    picture_.redraw();
    // Releases would only wake the idle loop for nothing; touches arrive as mouse presses too.
    for (Uint32 type : {SDL_MOUSEBUTTONUP, SDL_KEYUP, SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION})
        SDL_EventState(type, SDL_IGNORE);
    SDL_StartTextInput();
}

void SdlBackend::present(const Frame& frame) { picture_.show(frame); }

std::optional<std::string> SdlBackend::nextKey() {
    handlePendingEvents();
    throwIfClosed();
    return takeOldest(keys_);
}

std::optional<PointerEvent> SdlBackend::nextPointer() { return takeOldest(pointer_); }

void SdlBackend::idle(double maxSeconds) {
    const double deadline = monotonicSeconds() + maxSeconds;
    // Only input queued meanwhile ends the wait early; other events (expose, focus, motion,
    // keys beyond the type-ahead) are handled and the wait goes on for the time left.
    const unsigned long inputBefore = inputQueued_;
    while (inputQueued_ == inputBefore && !closed_) {
        const double left = deadline - monotonicSeconds();
        if (left <= 0) break;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000)))) {
            handle(event);
            handlePendingEvents();
        }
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

void SdlBackend::handlePendingEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // However many toggles and window changes came, the window follows only the last state
    // wanted and is drawn once: a pile of them must not freeze the program.
    if (toggleWanted_) {
        toggleWanted_ = false;
        toggleFullScreen();
        redrawWanted_ = true;
    }
    if (redrawWanted_) {
        redrawWanted_ = false;
        picture_.redraw();
    }
}

void SdlBackend::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_KEYDOWN: handleKeyDown(event.key); break;
    case SDL_MOUSEMOTION:
        // In full-screen the pointer shows once the mouse is used, and hides at a key.
        if (event.motion.which != SDL_TOUCH_MOUSEID) SDL_ShowCursor(SDL_ENABLE);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) handlePress(event.button.x, event.button.y);
        break;
    case SDL_MOUSEWHEEL:
        handleWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
        break;
    case SDL_TEXTINPUT:
        for (std::string& key : typedKeyTexts(event.text.text)) queueKey(std::move(key));
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            redrawWanted_ = true;
        break;
    default: break;
    }
}

void SdlBackend::handlePress(int windowX, int windowY) {
    const std::optional<PicturePixel> pixel = picture_.pixelAt(windowX, windowY);
    if (pixel &&
        keepIfRoom(pointer_, PointerEvent{PointerEvent::Kind::Press, pixel->x, pixel->y, 0}, kPointerEventsKept))
        ++inputQueued_;
}

void SdlBackend::handleWheel(int steps) {
    if (steps != 0 && keepIfRoom(pointer_, PointerEvent{PointerEvent::Kind::Wheel, 0, 0, steps}, kPointerEventsKept))
        ++inputQueued_;
}

void SdlBackend::handleKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    if (fullScreen()) SDL_ShowCursor(SDL_DISABLE);
    const bool altEnter = key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0;
    if (altEnter || key.sym == SDLK_F11) {
        // A held key toggles once; two presses in one go cancel out.
        if (event.repeat == 0) toggleWanted_ = !toggleWanted_;
        return;
    }
    if (auto text = pressedKeyText(key)) queueKey(std::move(*text));
}

void SdlBackend::queueKey(std::string key) {
    if (keepIfRoom(keys_, std::move(key), kTypeAheadKeys))
        ++inputQueued_;
    else
        bell_.ring();
}

void SdlBackend::toggleFullScreen() {
    SDL_Window* window = window_.get();
    if (fullScreen()) {
        SDL_SetWindowFullscreen(window, 0);
        // SDL hands the minimum size to the window system only outside full-screen.
        SDL_SetWindowMinimumSize(window, kMinimumSize.x, kMinimumSize.y);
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
}

bool SdlBackend::fullScreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlBackend::throwIfClosed() const {
    if (closed_) throw ProgramExit{0};
}
