#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace detail {
struct CoroutineFrame;
extern constinit std::uint32_t* generations;
}  // namespace detail

/// Tells whether an object still exists. The default lifetime never ends.
struct Lifetime {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return index == 0 || detail::generations[index] == generation; }
  bool operator==(const Lifetime&) const = default;
};

/// Whatever a `Ref` can point at: scene objects, components and data assets. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Lifetime GetLifetime() const { return lifetime; }
  /// How the log names this object.
  virtual std::string Path() const { return {}; }

  /// For the engine: a coroutine that is a member of this object goes with it.
  void AdoptCoroutine(std::shared_ptr<detail::CoroutineFrame> frame) const;
  /// For the engine: destroys this object's coroutines where they wait.
  void DropCoroutines();

 private:
  Lifetime lifetime;
  mutable std::vector<std::shared_ptr<detail::CoroutineFrame>> coroutines;
};

/// Thrown by the use of an empty `Ref`.
struct EmptyRefError : std::logic_error {
  EmptyRefError() : std::logic_error("used an object that is missing or has been destroyed") {}
};

/// Points at an object without owning it, and reads empty once the object is gone.
/// `T` may be an interface that the object implements, and need only be declared.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : pointer(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Object>) {
      lifetime = target->GetLifetime();
    } else {
      lifetime = dynamic_cast<const Object&>(*target).GetLifetime();
    }
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : pointer(other.Get()), lifetime(other.GetLifetime()) {}

  /// The object, or null. Not to be kept beyond the frame.
  T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
  Lifetime GetLifetime() const { return lifetime; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* target = Get()) return target;
    throw EmptyRefError();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* pointer = nullptr;
  Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A reference to an object of any kind, where only its identity or its life matters.
using AnyRef = Ref<const Object>;
