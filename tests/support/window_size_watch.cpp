/*
 * Ties each object's lifetime to an SDL event watch. SDL finds the watch by function and pointer
 * together, so adding and removing must pass the same pair.
 */
#include "tests/support/window_size_watch.h"

WindowSizeWatch::WindowSizeWatch(SDL_Point ignoredSize) : ignored_(ignoredSize) {
    SDL_AddEventWatch(&WindowSizeWatch::onEvent, this);
}

WindowSizeWatch::~WindowSizeWatch() { SDL_DelEventWatch(&WindowSizeWatch::onEvent, this); }

int WindowSizeWatch::onEvent(void* watch, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return 0;
    auto* self = static_cast<WindowSizeWatch*>(watch);
    self->last_ = SDL_Point{event->window.data1, event->window.data2};
    // The ignored size is still kept in last_; only the count passes over it.
    if (self->last_.x != self->ignored_.x || self->last_.y != self->ignored_.y) ++self->changes_;
    return 0;
}
