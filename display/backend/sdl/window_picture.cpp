#include "display/backend/sdl/window_picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "display/backend/scaling/frame_update.h"
#include "display/backend/scaling/picture_fit.h"

namespace {

// What the scaler writes when the surface needs converting: PixelLayout's default.
constexpr Uint32 kStagingFormat = SDL_PIXELFORMAT_RGB888;
// Converted a band of rows at a time, so the staging stays small whatever the window.
constexpr int kStagingRows = 64;

// A window larger than this is not drawn in: its surface alone would take gigabytes. An
// 8K screen (7680x4320) still is.
constexpr long long kMostWindowPixels = 7680LL * 4320;
constexpr int kLongestWindowSide = 16384;

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// The layout of 32-bit pixels with 8-bit channels, which the scaler can write itself.
std::optional<PixelLayout> directLayout(const SDL_PixelFormat& format) {
    if (format.BytesPerPixel != 4 || format.Rloss != 0 || format.Gloss != 0 || format.Bloss != 0) return std::nullopt;
    return PixelLayout{format.Rshift, format.Gshift, format.Bshift, format.Amask};
}

}  // namespace

void WindowPicture::show(const Frame& frame) {
    const FrameUpdate update = takeFrame(shown_, frame);
    if (!update.newSize && update.areas.empty()) return;
    if (!drawable()) {
        letGo();
        return;
    }
    if (update.newSize || fit()) {
        redraw();
        return;
    }
    std::vector<SDL_Rect> updates;
    for (const PixelRect& area : update.areas) {
        const PixelRect output = scaler_->outputArea(area);
        if (output.empty()) continue;
        paint(output);
        updates.push_back(SDL_Rect{pictureRect_.x + output.x, pictureRect_.y + output.y, output.width, output.height});
    }
    if (!updates.empty() &&
        SDL_UpdateWindowSurfaceRects(window_, updates.data(), static_cast<int>(updates.size())) != 0)
        fail("cannot show the picture");
}

void WindowPicture::redraw() {
    if (!drawable()) {
        letGo();
        return;
    }
    fit();
    // Black bars beside or above the 4:3 picture.
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    if (scaler_ && pictureRect_.w > 0 && pictureRect_.h > 0) paint(PixelRect{0, 0, pictureRect_.w, pictureRect_.h});
    if (SDL_UpdateWindowSurface(window_) != 0) fail("cannot show the picture");
}

bool WindowPicture::drawable() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return width <= kLongestWindowSide && height <= kLongestWindowSide &&
           static_cast<long long>(width) * height <= kMostWindowPixels;
}

void WindowPicture::letGo() {
    // SDL keeps the last surface until it is asked for one of the new size; what is ours
    // goes, and fit() starts afresh once the window is drawable again.
    surface_ = nullptr;
    scaler_.reset();
    staging_ = {};
}

bool WindowPicture::fit() {
    // A resize or toggle replaces the surface, so it is fetched anew each time.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) fail("cannot draw in the window");
    const bool sameSurface = surface == surface_ && surface->w == surfaceWidth_ && surface->h == surfaceHeight_ &&
                             surface->format->format == surfaceFormat_;
    const bool sameSource = scaler_ ? scaler_->scales(shown_) : shown_.width == 0;
    if (sameSurface && sameSource) return false;
    surface_ = surface;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    surfaceFormat_ = surface->format->format;
    const PixelRect fit = fitPicture(surface->w, surface->h);
    pictureRect_ = SDL_Rect{fit.x, fit.y, fit.width, fit.height};
    const std::optional<PixelLayout> layout = directLayout(*surface->format);
    direct_ = layout.has_value();
    layout_ = layout.value_or(PixelLayout{});
    scaler_.reset();
    if (shown_.width > 0) scaler_.emplace(shown_.width, shown_.height, pictureRect_.w, pictureRect_.h);
    return true;
}

void WindowPicture::paint(const PixelRect& area) {
    const int bytesPerPixel = surface_->format->BytesPerPixel;
    std::uint8_t* target = static_cast<std::uint8_t*>(surface_->pixels) +
                           static_cast<std::ptrdiff_t>(pictureRect_.y + area.y) * surface_->pitch +
                           (pictureRect_.x + area.x) * bytesPerPixel;
    if (direct_) {
        scaler_->scale(shown_, area, target, surface_->pitch, layout_);
        return;
    }
    for (int top = 0; top < area.height; top += kStagingRows) {
        const PixelRect band{area.x, area.y + top, area.width, std::min(kStagingRows, area.height - top)};
        staging_.resize(static_cast<std::size_t>(band.width) * band.height);
        auto* staging = reinterpret_cast<std::uint8_t*>(staging_.data());
        scaler_->scale(shown_, band, staging, band.width * 4, layout_);
        if (SDL_ConvertPixels(band.width, band.height, kStagingFormat, staging, band.width * 4, surfaceFormat_,
                              target + static_cast<std::ptrdiff_t>(top) * surface_->pitch, surface_->pitch) != 0)
            fail("cannot convert the picture to the window's colours");
    }
}

std::optional<PicturePixel> WindowPicture::pixelAt(int windowX, int windowY) const {
    if (shown_.width == 0 || surface_ == nullptr) return std::nullopt;
    // Window coordinates are the surface's pixels unless the desktop scales the window.
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0) return std::nullopt;
    const int x = static_cast<int>(static_cast<long long>(windowX) * surfaceWidth_ / windowWidth);
    const int y = static_cast<int>(static_cast<long long>(windowY) * surfaceHeight_ / windowHeight);
    const PixelRect fit{pictureRect_.x, pictureRect_.y, pictureRect_.w, pictureRect_.h};
    return picturePixelAt(fit, shown_.width, shown_.height, x, y);
}
