#pragma once

#include <functional>

/// Hands work from other threads to the main one.
namespace MainThread {

/// Any thread may call this. The action runs when the engine next empties the queue, once a frame.
void Post(std::function<void()> action);

/// For the engine: runs what has been posted so far, in order.
void Drain();

}  // namespace MainThread
