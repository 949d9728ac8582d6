/*
 * Tests the objects that live beside the scenes: the emitter of start and update events, the back
 * key's listeners, timed waits and the queue that brings work to the main thread. Each test starts
 * something, moves the engine on by frames or seconds, and compares what ran and in what order.
 * Loading the Empty scene separates what belongs to a scene from what persists. Hub, Waits and
 * Dispatcher are one fixture under three names.
 */
#include <thread>

#include "foundation/lifecycle/back_button_manager.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/lifecycle/thread_dispatcher.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/content_files.h"
#include "support/engine_test.h"
#include "support/scope_guard.h"

namespace {

using namespace qRn_Utils::WaitAndDoUtil;
using testing::ElementsAre;

class Hub : public EngineTest {
 protected:
  Hub() {
    folder.Write("scenes/Empty.json", R"({"objects": []})");
    ContentFiles::Overlay(folder.Path());
  }

  /// Everything survives the first load, so only a second one shows what is persistent.
  static void LoadFirstScene() {
    Scenes::Load("Empty");
    RunFrames();
  }

  Ref<Component> host = Scenes::CreateObject("Host")->GetTransform();
};
using Waits = Hub;
using Dispatcher = Hub;

TEST_F(Hub, StartsOnceAndUpdatesInEveryScene) {
  std::string heard;
  // The letter is A only if the instance is already set when OnAwake is raised, which listeners
  // may rely on.
  const Listening awake(LifecycleEmitter::OnAwake,
                        [&] { heard += LifecycleEmitter::instance ? "A" : "?"; });
  const Listening start(LifecycleEmitter::OnStart, [&] { heard += "S"; });
  const Listening update(LifecycleEmitter::OnUpdate, [&] { heard += "u"; });
  LifecycleEmitter::Init();
  LoadFirstScene();
  Scenes::Load("Empty");
  RunFrames(2);
  // One frame in LoadFirstScene and two after the second load give three updates. A second A or S
  // would mean that the emitter had been made anew.
  EXPECT_EQ(heard, "ASuuu");
}

struct Door final : Component, IBackButtonListener {
  void OnBackButtonPressed() override { heard += GetObject().Name(); }
  // Shared by all doors, so the names line up in the order in which the presses were answered.
  static inline std::string heard;
};

TEST_F(Hub, GivesTheBackKeyToTheNewestListenerAlone) {
  LifecycleEmitter::Init();
  const auto make = [](const char* name) {
    return Scenes::CreateObject(name)->AddComponent<Door>();
  };
  // Three frames follow a single press, so a key that was handled again in each frame would add
  // extra letters.
  const auto press = [] {
    Input::FeedBack();
    RunFrames(3);
  };
  const Ref<Door> a = make("a"), b = make("b"), c = make("c");
  // The entries are now b, a, b, c, since a listener may be entered more than once. The presses go
  // to c, then to the newer b once c is destroyed, then to b again after its older entry is
  // removed, then to a, and at last to nobody.
  for (const Ref<Door>& door : {b, a, b, c}) BackButtonManager::Listen(door);

  press();
  c->GetObject().Destroy();  // Without a word.
  RunFrames();
  press();
  BackButtonManager::Unlisten(b);  // Its older entry goes.
  press();
  BackButtonManager::Unlisten(b);
  // No entry of b is left here, so this call must change nothing, and a must still get the next
  // press.
  BackButtonManager::Unlisten(b);
  press();
  BackButtonManager::Unlisten(a);
  press();
  EXPECT_EQ(Door::heard, "cbba");
}

TEST_F(Waits, NeverEndInsideTheCallAndOneFrameTakesTwo) {
  int runs = 0;
  WaitAndDo(host, 0, [&] { ++runs; });
  // The routine is stopped before its first frame. If it still ran, the count would jump by 100.
  host->StopRoutine(WaitAndDo(host, 0, [&] { runs += 100; }));
  const Task<> oneFrame = WaitOneFrame(host);
  const Task<> endOfFrame = WaitEndOfFrame(host);
  EXPECT_EQ(runs, 0);

  RunFrames();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(endOfFrame.IsCompleted());
  EXPECT_FALSE(oneFrame.IsCompleted());
  RunFrames();
  EXPECT_TRUE(oneFrame.IsCompleted());
}

TEST_F(Waits, OutliveTheSceneOnlyOnTheHub) {
  LifecycleEmitter::Init();
  LoadFirstScene();
  // This wait lives on an object of the scene and is abandoned with it, while the same wait on the
  // emitter goes on through the load.
  const Task<> inScene = WaitAsync(Scenes::CreateObject("Popup")->GetTransform(), 0.5f);
  const Task<> onHub = WaitAsync(LifecycleEmitter::instance, 0.5f);
  Scenes::Load("Empty");
  RunSeconds(0.45);
  EXPECT_FALSE(onHub.IsCompleted());
  RunSeconds(0.1);
  EXPECT_TRUE(onHub.IsCompleted());
  EXPECT_TRUE(inScene.IsAbandoned());
}

TEST_F(Waits, CountAPauseOnlyInRealTime) {
  const Task<> game = WaitAsync(host, 1);
  const Task<> real = WaitAsyncRealtime(host, 1);
  Engine::SetPaused(true);
  RunSeconds(2);
  Engine::SetPaused(false);
  // This one frame adds far less than a second of game time, so the game wait must still be open
  // after two seconds of pause.
  RunFrames();
  EXPECT_FALSE(game.IsCompleted());
  EXPECT_TRUE(real.IsCompleted());
}

TEST_F(Waits, EndAsTheStepAfterThemDoes) {
  const TaskSource<> step;
  const Task<> slow = WaitAndDoAsync(host, 1, [&] { return step.GetTask(); });
  // The step throws before it returns a task. The error must come out of the wait's own task, not
  // out of this call or the engine's frame.
  const Task<> broken = WaitAndDoAsync(host, 1, []() -> Task<> { throw std::range_error("no"); });
  EXPECT_FALSE(broken.IsCompleted());
  RunSeconds(1.1);
  EXPECT_THROW(broken.Result(), std::range_error);
  EXPECT_FALSE(slow.IsCompleted());
  step.Complete();
  EXPECT_TRUE(slow.IsCompleted());
}

TEST_F(Waits, RepeatUntilCancelled) {
  int runs = 0;
  const auto token = WaitAndDoRepeatedRealTime(host, 1, [&] { ++runs; });
  // The action runs after 1 and 2 seconds. The cancel at 2.5 must prevent the runs due at 3 and 4.
  RunSeconds(2.5);
  token->Cancel();
  RunSeconds(2);
  EXPECT_EQ(runs, 2);
}

TEST_F(Dispatcher, RunsEachThreadsActionsInOrderOnTheMainThread) {
  constexpr int each = 2000;
  std::array<int, 3> done{};
  const std::thread::id mainThread = std::this_thread::get_id();
  ThreadDispatcher::Init();
  {
    // A jthread joins when it is destroyed, so all posting is over at the end of this block, and
    // the frame after it can run whatever is left.
    std::vector<std::jthread> posters;
    for (int& count : done) {
      posters.emplace_back([&count, mainThread] {
        for (int i = 0; i < each; ++i) {
          ThreadDispatcher::AddAction([&count, mainThread, i] {
            // The count only advances when action i runs as the i-th of its thread and on the main
            // thread. One action out of place stops it for good, short of 2000.
            if (count == i && std::this_thread::get_id() == mainThread) ++count;
          });
        }
      });
    }
    RunFrames(200);
  }
  RunFrames();
  EXPECT_THAT(done, testing::Each(each));
}

TEST_F(Dispatcher, KeepsWhatStandsBehindAFailureForTheNextFrame) {
  LoadFirstScene();
  std::string ran;
  // These actions are queued before there is a dispatcher and must wait for it.
  ThreadDispatcher::AddAction([&] { ran += "a"; });
  ThreadDispatcher::AddAction([] { throw std::runtime_error("broken"); });
  ThreadDispatcher::AddAction([&] { ran += "b"; });
  ThreadDispatcher::Init();
  Scenes::Load("Empty");
  RunFrames();
  EXPECT_EQ(ran, "a");
  // The failure ends that frame's work after "a" and escapes to the engine, and "b" stays queued.
  // Exchanging the list also empties it.
  EXPECT_THAT(std::exchange(escaped, {}), ElementsAre(testing::HasSubstr("broken")));

  ThreadDispatcher::AddAction([&] { ran += "c"; });
  // A second Init must not add a second dispatcher.
  ThreadDispatcher::Init();
  RunFrames();
  EXPECT_EQ(ran, "abc");
  EXPECT_EQ(Scenes::FindAll<ThreadDispatcher>().size(), 1u);
}

}  // namespace
