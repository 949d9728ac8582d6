#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

/// What a routine can wait for, with `co_yield`.
namespace Wait {
struct NextFrame {};
/// Game time. Never over within the frame in which it began.
struct Seconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};
/// After the frame has been drawn.
struct EndOfFrame {};
struct PhysicsStep {};

using Any = std::variant<NextFrame, Seconds, RealSeconds, EndOfFrame, PhysicsStep>;
}  // namespace Wait

/// A function that the engine steps on behalf of a host (`Component::StartRoutine`). It does
/// nothing until then. It yields a wait, or another routine, which runs to its end first.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait::Any wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(Wait::Any next) {
      wait = next;
      return {};
    }
    std::suspend_always yield_value(Routine next) {
      inner = std::make_unique<Routine>(std::move(next));
      return {};
    }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  /// Runs to the next wait and returns it; null once the routine has ended. Throws what it throws.
  const Wait::Any* Step();

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Names a started routine, so that its host can stop it.
struct RoutineHandle {
  std::uint64_t id = 0;
};
