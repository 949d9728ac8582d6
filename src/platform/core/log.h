#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/ref.h"

/// The engine's log, on standard error. Any thread may write to it.
namespace Log {

/// An exception is one that the game let escape; under playtest and in tests it fails the run.
enum class Level { info, error, exception };

void Info(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception_ptr& failure, std::string_view where);

/// Sends the messages to `sink` instead; an empty one restores standard error.
void SetSink(std::function<void(Level, std::string_view)> sink);

/// The text of an exception.
std::string MessageOf(const std::exception_ptr& failure);

}  // namespace Log

/// Runs a callback of the game's. What it throws is logged with the path of `subject`, which may
/// be null, and the frame goes on.
template <class Function>
void RunGuarded(const Object* subject, Function&& function) {
  try {
    function();
  } catch (...) {
    Log::Exception(std::current_exception(), subject ? subject->Path() : std::string());
  }
}
