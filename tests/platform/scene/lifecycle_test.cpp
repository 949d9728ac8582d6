/*
 * Pins down when components, routines, coroutines, tweens and events run and when they end. Probes
 * and helpers append short notes to one shared trace, and tests compare it with an exact list, so
 * both order and absence count. TakeTrace empties the trace between stages. Creation is noted at
 * once, whereas destruction and scene loads wait for a frame to run.
 */
#include "platform/core/clock.h"
#include "platform/core/main_thread.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/component_types.h"
#include "platform/scene/content_files.h"
#include "platform/scene/fields.h"
#include "platform/tween/transform_tweens.h"
#include "support/engine_test.h"
#include "support/scope_guard.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

// As a local of a coroutine it notes the end of that coroutine's frame, whether the body finished
// or was cancelled while waiting.
struct Scope {
  std::string name;
  ~Scope() { trace.push_back(name + " ended"); }
};

/// Notes its life in the trace; with `verbose`, every step too.
class Probe final : public Component {
 public:
  void Describe(Fields& fields) override { fields("verbose", verbose)("throws", throws); }
  void Note(const std::string& step) { trace.push_back(GetObject().Name() + ' ' + step); }
  void Hear() { Note("heard"); }

  // Being a member of a component, this coroutine is cancelled with it: "ended" then appears in
  // the trace without "resumed".
  Task<> Await(Task<> task) {
    const Scope scope{"coroutine"};
    co_await task;
    Note("resumed");
  }

  TaskSource<> completedAtDestruction;

 private:
  void OnCreate() override { Note("create"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { NoteStep("physics"); }
  void OnFrame() override { NoteStep("frame"); }
  void OnLateFrame() override { NoteStep("late"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
  void OnDestroy() override {
    // Tells destruction along with a scene, or at quitting, from destruction of the object alone.
    Note(IsGoingWithScene() ? "unload" : "destroy");
    completedAtDestruction.Complete();
  }
  void NoteStep(const char* step) {
    // Comes before the note, so a throwing probe leaves nothing in the trace for its steps.
    if (throws) throw std::runtime_error(step);
    if (verbose) Note(step);
  }

  bool verbose = false;
  bool throws = false;
};

// The name is taken by value because the routine outlives the call; a reference to a temporary
// string would dangle after the first yield.
Routine After(Wait::Any wait, std::string name) {
  co_yield wait;
  trace.push_back(name);
}

class Lifetimes : public EngineTest {
 protected:
  Lifetimes() { ComponentTypes::Register<Probe>("Probe"); }
  static Ref<Probe> MakeProbe(const std::string& name) {
    return Scenes::CreateObject(name)->AddComponent<Probe>();
  }
};

TEST_F(Lifetimes, AFrameRunsItsPhasesInOrder) {
  const auto probe = Build(R"({"name": "a", "Probe": {"verbose": true}})")->GetComponent<Probe>();
  probe->StartRoutine(After(Wait::EndOfFrame{}, "end of frame"));
  probe->StartRoutine(After(Wait::NextFrame{}, "routine"));
  probe->StartRoutine(After(Wait::PhysicsStep{}, "after step"));
  Tweens::Value(probe, 0, 1, 0, [](float) { trace.push_back("tween"); });
  // The posted call runs after OnFrame and destroys a, yet a still gets its tween, routine, late
  // step and end of frame before "a destroy".
  MainThread::Post([probe] {
    trace.push_back("posted");
    probe->GetObject().Destroy();
    MakeProbe("b");
  });
  // This one long frame holds two physics steps, and the routine waiting for a step resumes
  // between them.
  Engine::Frame(0.045);
  // What the frame has made has its first step before it is drawn.
  EXPECT_THAT(trace, ElementsAre("a create", "a first", "a physics", "after step", "a physics",
                                 "a frame", "posted", "b create", "tween", "routine", "a late",
                                 "b first", "end of frame", "a destroy"));
}

TEST_F(Lifetimes, StepsWaitForActivationAndEnabling) {
  Build(R"({"name": "a", "children": [
      {"name": "asleep", "active": false, "Probe": {}},
      {"name": "never", "active": false, "Probe": {}},
      {"name": "off", "Probe": {"enabled": false}}]})");
  const auto doomed = MakeProbe("doomed");
  doomed->GetObject().Destroy();
  RunFrames(2);
  // A disabled component on an active object is created but gets no first frame. Those on inactive
  // objects are not even created, and doomed goes before its first frame could come.
  EXPECT_THAT(TakeTrace(), ElementsAre("off create", "doomed create", "doomed destroy"));

  const auto root = Scenes::FindObject("a");
  root->FindDescendant("asleep")->SetActive(true);
  Find<Probe>("off")->SetEnabled(true);
  RunFrames();
  root->Destroy();
  RunFrames();
  // The probe on "never" was not created, so destroying the tree notes nothing for it.
  EXPECT_THAT(trace, ElementsAre("asleep create", "off first", "asleep first", "asleep destroy",
                                 "off destroy"));
}

Routine Linger() {
  const Scope scope{"routine"};
  co_yield Wait::Seconds{1};
  trace.push_back("routine resumed");
}

// A free function belongs to no component, so it outlasts the probe. The tween goes with the
// probe's transform, which completes Ended and resumes this coroutine.
Task<> Outlive(Tween tween) {
  co_await tween;
  trace.push_back("free coroutine resumed");
}

TEST_F(Lifetimes, WhatIsPendingGoesWithItsComponent) {
  const auto probe = MakeProbe("a");
  const TaskSource<> source;
  Event<> event;
  const Tween tween = Tweens::Move(probe->GetTransform(), {5, 0, 0}, 1);
  probe->Await(source.GetTask());
  probe->Await(tween.Ended());
  Outlive(tween);
  probe->StartRoutine(Linger());
  event.AddListener({probe, &Probe::Hear});
  RunFrames();
  TakeTrace();

  probe->GetObject().Destroy();
  EXPECT_TRUE(probe) << "it lasts until the end of the frame";
  RunFrames();
  EXPECT_FALSE(probe);
  // The probe's own two coroutines end before OnDestroy, and neither notes "resumed", although one
  // awaited the same tween as the free coroutine.
  EXPECT_THAT(TakeTrace(), ElementsAre("coroutine ended", "coroutine ended", "a destroy",
                                       "routine ended", "free coroutine resumed"));

  source.Complete();
  event.Raise();
  // Two seconds outlast both the one-second wait and the one-second tween, so anything left over
  // would show in the trace.
  RunSeconds(2);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(Tweens::Count(), 0u);
}

Routine Nested() {
  // Yielding a routine runs it to its end before this one goes on.
  co_yield After(Wait::Seconds{0.5f}, "inner");
  co_yield Wait::RealSeconds{10};
  trace.push_back("outer");
}

TEST_F(Lifetimes, RoutinesCountGameTimeAndStopForGoodWithTheirHost) {
  const auto host = MakeProbe("a");
  const auto other = MakeProbe("b");
  host->StartRoutine(Nested());
  host->StopRoutine(host->StartRoutine(After(Wait::NextFrame{}, "stopped")));
  other->StartRoutine(After(Wait::NextFrame{}, "deactivated"));
  // Deactivating drops the routine for good; activating again does not bring it back, so
  // "deactivated" must not appear.
  other->GetObject().SetActive(false);
  other->GetObject().SetActive(true);
  // Half a second is 30 frames, so after 29 the inner wait is still pending and one more frame
  // ends it.
  RunFrames(29);
  EXPECT_THAT(TakeTrace(), ElementsAre("a create", "b create", "a first", "b first"));
  RunFrames();
  EXPECT_THAT(TakeTrace(), ElementsAre("inner"));

  other->StartRoutine(After(Wait::Seconds{1}, "game time"));
  Engine::SetPaused(true);
  // Ten paused seconds satisfy the wait for real time but not the one-second wait for game time,
  // which has seen a single frame by the end.
  RunSeconds(10);
  Engine::SetPaused(false);
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("a pause", "b pause", "a resume", "b resume", "outer"));
}

TEST_F(Lifetimes, AnExceptionIsLoggedWithItsPathAndTheFrameGoesOn) {
  Build(R"({"name": "a", "children": [{"name": "b", "Probe": {"throws": true}},
                                      {"name": "c", "Probe": {"verbose": true}}]})");
  RunFrames();
  // Both of b's steps fail separately, and c after it still runs its own.
  EXPECT_THAT(std::exchange(escaped, {}), ElementsAre("a/b: frame", "a/b: late"));
  EXPECT_EQ(trace.back(), "c late");
}

TEST_F(Lifetimes, ASceneLoadReplacesAllButThePersistent) {
  folder.Write("scenes/One.json",
               R"({"objects": [{"name": "x", "Probe": {}}, {"name": "y", "Probe": {}}]})");
  folder.Write("scenes/Two.json", R"({"objects": [{"name": "z", "Probe": {}}]})");
  ContentFiles::Overlay(folder.Path());
  const Listening loads(Scenes::OnLoaded(),
                        [] { trace.push_back("loaded " + Scenes::ActiveName()); });
  MakeProbe("hook");
  MakeProbe("kept")->GetObject().KeepAcrossScenes();
  Scenes::Load("One");
  RunFrames(2);
  // The hook was made before the first load here and stays through it; only the next load takes it
  // away.
  EXPECT_TRUE(Scenes::FindObject("hook"));

  // As x is destroyed it completes the task y awaits. The coroutine must end before any unloading
  // starts, or y would resume while on its way out.
  Find<Probe>("y")->Await(Find<Probe>("x")->completedAtDestruction.GetTask());
  Scenes::Load(Scenes::ActiveIndex() + 1);
  // Load has not replaced anything yet; the whole change falls into the next frame.
  TakeTrace();
  RunFrames();
  EXPECT_THAT(TakeTrace(), ElementsAre("coroutine ended", "hook unload", "x unload", "y unload",
                                       "z create", "loaded Two"));

  Engine::Quit();
  EXPECT_THAT(trace, ElementsAre("kept pause", "z pause", "kept quit", "z quit", "kept unload",
                                 "z unload"));
}

TEST_F(Lifetimes, AGameAfterAnotherInTheProcessHearsOfEachLoadOnce) {
  const std::size_t loaded = Scenes::OnLoaded().ListenerCount();
  const std::size_t resized = Camera::onResized.ListenerCount();
  Engine::TearDown();
  Engine::Start();
  // Equal counts show that starting again neither doubles the engine's own listeners nor loses
  // them.
  EXPECT_EQ(Scenes::OnLoaded().ListenerCount(), loaded);
  EXPECT_EQ(Camera::onResized.ListenerCount(), resized);
}

TEST_F(Lifetimes, ADestructorMayDestroyMore) {
  struct Keeper final : Component {
    // kept must be set before the Keeper goes, since the destructor uses it without a check.
    ~Keeper() override { kept->Destroy(); }
    Ref<SceneObject> kept;
  };
  const Ref<Keeper> lone = Scenes::CreateObject("lone")->AddComponent<Keeper>();
  lone->kept = MakeProbe("bystander")->GetObject();
  lone->DestroyComponent();
  TakeTrace();
  RunFrames();
  // The bystander is destroyed in the same frame as the Keeper, so objects added during the
  // clearing are handled in that pass too.
  EXPECT_THAT(TakeTrace(), ElementsAre("bystander first", "bystander destroy"));

  // What it destroys may be on its way out already, under a parent.
  const Ref<SceneObject> first = Scenes::CreateObject("first");
  const Ref<SceneObject> second = Scenes::CreateObject("second");
  first->AddComponent<Keeper>()->kept = Scenes::CreateObject("child", second);
  first->Destroy();
  second->Destroy();
  RunFrames();
  // Only "lone" is left, because it lost its component but not itself.
  EXPECT_EQ(Scenes::Roots().size(), 1);
}

}  // namespace
