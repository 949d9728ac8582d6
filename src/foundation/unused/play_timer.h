#pragma once

#include <string_view>

#include "foundation/save/safe_values.h"
#include "platform/scene/component.h"

/// Counts the whole seconds played, across runs. It saves every fifth one.
class TarskTimer final : public Component {
 public:
  using TimerSafeInt = SafeValue<int, false>;

  static constexpr std::string_view TIMER_SAVE_KEY = "TarskTimer.SecondsPast";

  /// Made when there is none.
  static Ref<TarskTimer> Instance();

  /// Goes on from the saved count.
  void StartTimer();
  void StopTimer();
  void ResetTimer();

  bool IsPaused() const { return isPaused; }
  /// Pausing saves.
  void SetIsPaused(bool value);

  TimerSafeInt SecondsPast = 0;

 private:
  void OnFrame() override;
  void OnPause(bool paused) override { isPaused = paused; }
  void Save() const;

  static inline Ref<TarskTimer> instance;

  float fraction = 0;  // Seconds not yet counted.
  bool isStarted = false;
  bool isPaused = false;
};
