#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/core/ref.h"

namespace detail {

/// What a callback calls: an object and a member, a function, or a serial number.
struct CallbackIdentity {
  const void* object = nullptr;
  std::array<std::uintptr_t, 2> code{};

  static CallbackIdentity Unique();
  template <class Code>
  static CallbackIdentity Of(const void* object, Code code) {
    static_assert(sizeof code <= sizeof CallbackIdentity::code);
    CallbackIdentity identity{object};
    std::memcpy(identity.code.data(), &code, sizeof code);
    return identity;
  }
  bool operator==(const CallbackIdentity&) const = default;
};

}  // namespace detail

template <class Signature>
class Callback;

/// A function that can be compared, and that knows whether the object it calls still exists.
///
///   {this, &Lamp::Swing}      equal to any other made of the same object and member
///   &Lamps::SwingAll          equal to any other made of the same function
///   {this, [this] { ... }}    lives as long as the object; equal only to its own copies
///   [] { ... }                lives for ever; equal only to its own copies
///
/// A callback without a result drops that of its function, so it can start a `Task`.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;

  template <class Function>
  requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
      Callback(Function function)
      : identity(IdentityOf(function)), call(std::move(function)) {}

  template <class Target, class Function>
  Callback(Target* target, Function function) {
    if constexpr (std::derived_from<Target, Object>) owner = target->GetLifetime();
    if constexpr (std::is_member_function_pointer_v<Function>) {
      identity = detail::CallbackIdentity::Of(target, function);
      call = [target, function](Args... args) -> Result {
        return static_cast<Result>((target->*function)(std::forward<Args>(args)...));
      };
    } else {
      identity = IdentityOf(function);
      call = std::move(function);
    }
  }

  template <class Target, class Function>
  Callback(const Ref<Target>& target, Function function)
      : Callback(&*target, std::move(function)) {}

  /// Whether there is a function, and its object has not gone.
  explicit operator bool() const { return call && owner.IsAlive(); }
  Lifetime Owner() const { return owner; }

  /// An empty callback without a result does nothing; one with a result throws.
  Result operator()(Args... args) const {
    if (*this) return call(std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<Result>) throw EmptyRefError();
  }

  bool operator==(const Callback& other) const {
    return identity == other.identity && owner == other.owner;
  }

 private:
  template <class Function>
  static detail::CallbackIdentity IdentityOf(const Function& function) {
    if constexpr (std::is_pointer_v<Function>) {
      return detail::CallbackIdentity::Of(nullptr, function);
    } else {
      return detail::CallbackIdentity::Unique();
    }
  }

  detail::CallbackIdentity identity;
  Lifetime owner;
  std::function<Result(Args...)> call;
};

template <class... Args>
using Action = Callback<void(Args...)>;
