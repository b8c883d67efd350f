#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

// Takes the oldest entry of a backend's queue of keys or pointer events; nothing when it is
// empty.
template <typename T>
std::optional<T> takeOldest(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<T> oldest(std::move(queue.front()));
    queue.pop_front();
    return oldest;
}

// Appends entry unless the queue already holds most entries; whether it was kept.
template <typename T>
bool keepIfRoom(std::deque<T>& queue, T entry, std::size_t most) {
    if (queue.size() >= most) return false;
    queue.push_back(std::move(entry));
    return true;
}
