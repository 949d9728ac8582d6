/*
 * Passes each message with its level to the sink, or to standard error when there is none. Info,
 * Error and Exception all go through Write, which shares a mutex with SetSink, so the sink is not
 * replaced while it runs.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

#include "platform/core/immortal.h"

namespace Log {
namespace {

struct Output {
  std::mutex mutex;
  std::function<void(Level, std::string_view)> sink;
};

void Write(Level level, std::string_view message) {
  Output& output = Immortal<Output>();
  const std::scoped_lock lock(output.mutex);
  // The sink runs with the lock held, so it must not log or call SetSink itself: std::mutex is not
  // recursive.
  if (output.sink) {
    output.sink(level, message);
  } else {
    std::fprintf(stderr, "%s%.*s\n",
                 level == Level::info ? "" : "error: ", static_cast<int>(message.size()),
                 message.data());
  }
}

}  // namespace

void Info(std::string_view message) { Write(Level::info, message); }

void Error(std::string_view message) { Write(Level::error, message); }

void Exception(const std::exception_ptr& failure, std::string_view where) {
  Write(Level::exception, std::string(where) + (where.empty() ? "" : ": ") + MessageOf(failure));
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
  Output& output = Immortal<Output>();
  const std::scoped_lock lock(output.mutex);
  output.sink = std::move(sink);
}

std::string MessageOf(const std::exception_ptr& failure) {
  // Rethrowing is how the object behind an exception_ptr is reached.
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an exception of an unknown kind";
  }
}

}  // namespace Log
