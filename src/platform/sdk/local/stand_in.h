#pragma once

#include <functional>
#include <string_view>

#include "platform/codec/json.h"
#include "platform/core/task.h"
#include "platform/sdk/local/local_settings.h"

/// What the stand-ins have in common. They answer on the engine's clock, so a run can be repeated.
class StandIn {
 public:
  using Work = std::function<void()>;

  /// Makes the object that times the answers.
  static void StartTimers();
  /// Does the work on the main thread, some real seconds from now.
  static void After(float seconds, Work work);
  /// Does the work on a new thread, and waits for it: it always ends within the same frame.
  static void OnAnotherThread(const Work& work);

  /// `name` is a literal: the service's name in the log.
  StandIn(std::string_view name, const Behaviour& behaviour) : name(name), behaviour(behaviour) {}

  /// Writes a line to services.log.
  void Record(std::string_view action, const Json::Members& details = {}) const;
  /// The same for a request that the game has made, which throws if that is the mode.
  void Accept(std::string_view action, const Json::Members& details = {}) const;
  /// The same for a request that has no other way to fail, which throws in the failing mode too.
  void AcceptOrThrow(std::string_view action, const Json::Members& details = {}) const;
  /// Any thread may call this.
  void ThrowIfBroken() const;

  /// Does the work on the main thread after this service's delay.
  void Later(Work work) const { After(behaviour.delay, std::move(work)); }
  Task<> Delay() const;

  bool Works() const { return behaviour.mode == Behaviour::Mode::works; }
  bool IsEmpty() const { return behaviour.mode == Behaviour::Mode::empty; }
  bool Fails() const { return behaviour.mode == Behaviour::Mode::fails; }
  /// The message of a failure that was asked for.
  std::string FailureText() const;

 private:
  std::string_view name;
  Behaviour behaviour;
};
