/*
 * Counts unscaled seconds while started and not paused, and keeps the count in the preferences.
 * Frame time gathers in a fraction, and each whole second moves from there to the count.
 * StartTimer is the step that loads the saved count.
 */
#include "foundation/unused/play_timer.h"

#include <fmt/format.h>

#include "foundation/qrn_debug.h"
#include "foundation/unused/prefs_extensions.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"

Ref<TarskTimer> TarskTimer::Instance() {
  if (!instance) {
    instance = Scenes::CreateObject("TarskTimer")->AddComponent<TarskTimer>();
    instance->GetObject().KeepAcrossScenes();
  }
  return instance;
}

void TarskTimer::StartTimer() {
  SecondsPast = PrefsExtensions::GetFromPrefs<TimerSafeInt>(TIMER_SAVE_KEY);
  isStarted = true;
  isPaused = false;
}

void TarskTimer::StopTimer() {
  isStarted = false;
  Save();
}

void TarskTimer::ResetTimer() {
  isPaused = false;
  fraction = 0;
  SecondsPast = 0;
  // Stopping saves, so the zero has to be in place first.
  StopTimer();
}

void TarskTimer::SetIsPaused(bool value) {
  isPaused = value;
  if (isPaused) Save();
}

void TarskTimer::OnFrame() {
  if (!isStarted || isPaused) return;
  fraction += Clock::UnscaledDeltaTime();
  // One frame counts at most one second: 2.5 gathered seconds count 1 and leave 1.5 for the next
  // frame.
  if (fraction < 1) return;
  SecondsPast = SecondsPast + TimerSafeInt(1);
  QRNDebug::Log(fmt::format("sec passed: {0}", SecondsPast.ToString()));
  fraction -= 1;
  if (SecondsPast % 5 == 0) Save();
}

void TarskTimer::Save() const { PrefsExtensions::SetToPrefs(SecondsPast, TIMER_SAVE_KEY); }
