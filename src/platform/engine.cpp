#include "platform/engine.h"

#include <utility>

#include "platform/audio/audio_output.h"
#include "platform/canvas/canvas.h"
#include "platform/core/clock.h"
#include "platform/core/main_thread.h"
#include "platform/device/http.h"
#include "platform/device/preferences.h"
#include "platform/engine_components.h"
#include "platform/input/input.h"
#include "platform/input/pointer_events.h"
#include "platform/physics/physics.h"
#include "platform/render/visibility.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/project.h"
#include "platform/scene/routines.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/window/display.h"

namespace Engine {
namespace {

bool paused = false;
bool quitRequested = false;
int targetFrameRate = 60;

void StepPhysics() {
  Physics::RunFrame(Clock::DeltaTime(), Lifecycle::RunPhysicsSteps,
                    [] { Routines::Run(Routines::Phase::physicsStep); });
}

}  // namespace

void Start() {
  RegisterEngineComponents();
  Scenes::OnLoaded().AddListener(&Physics::Restart);
  Scenes::OnLoaded().AddListener(&Canvas::FitAll);
  Camera::onResized.AddListener(&Canvas::FitAll);
}

void LoadStartScene() { SceneLoading::LoadNow(Project::StartScene()); }

void Frame(double seconds, bool draw) {
  if (paused) return Clock::PassPausedTime(seconds);
  Clock::BeginFrame(seconds);
  Input::BeginFrame();
  Canvas::FitAll();

  Lifecycle::RunFirstFrames();
  StepPhysics();
  DispatchPointerEvents();

  Lifecycle::RunFrames();
  MainThread::Drain();
  Http::Poll();
  Tweens::Update(Clock::DeltaTime());
  Routines::Run(Routines::Phase::frame);
  Lifecycle::RunLateFrames();

  // What this frame has made, such as a popup opened by a tap, is not drawn before it is set up.
  Lifecycle::RunFirstFrames();
  Canvas::FitAll();
  if (draw) Display::Draw();
  VisibilityHandler::CheckAll();
  Routines::Run(Routines::Phase::endOfFrame);

  Lifecycle::DestroyMarked();
  SceneLoading::LoadRequested();
}

void SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  AudioOutput::SetPaused(paused);
  Lifecycle::RaisePause(paused);
  if (paused) Preferences::Flush();
}

bool IsPaused() { return paused; }

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return targetFrameRate; }

void RequestQuit() { quitRequested = true; }
bool IsQuitRequested() { return quitRequested; }

void Quit() {
  SetPaused(true);
  Lifecycle::RaiseQuit();
  Preferences::Flush();
  TearDown();
}

void TearDown() {
  Lifecycle::Unload(Lifecycle::Unloading::everything);
  // What `Start` added goes with the game, so that another game in this process adds it once.
  Scenes::OnLoaded().RemoveListener(&Physics::Restart);
  Scenes::OnLoaded().RemoveListener(&Canvas::FitAll);
  Camera::onResized.RemoveListener(&Canvas::FitAll);
}

}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
// g++ 12's leak checker guesses where the thread-local storage of a library loaded at run time
// lies, such as the graphics driver's, and now and then crashes on a wrong guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// In a desktop window, SDL loads the message bus library, which leaves a buffer of its own behind
// at exit. Only that library's leaks are let pass, without a word: ours are still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
