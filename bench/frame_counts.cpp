#include "bench/frame_counts.h"

#include "bench/allocations.h"
#include "foundation/services.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/core/immortal.h"
#include "platform/input/input.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/shape_controller.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween_state.h"
#include "platform/window/display.h"
#include "playtest/levels.h"
#include "playtest/player.h"
#include "ui/popups/popup_manager.h"

namespace {

// A new object is not fully made until its first frame and its first physics step have run.
constexpr int framesToSettle = 2;
// Long enough to take in the clock's tick.
constexpr double idleSeconds = 1.2;

/// Changes whenever something is created.
struct Creations {
  std::uint32_t objects = 0;
  long tweens = 0;
  std::size_t strokePoints = 0;
  bool operator==(const Creations&) const = default;
};

Creations CreationsSoFar() {
  Creations creations{Scenes::StructureVersion(), detail::TweensStarted()};
  for (const auto& stroke : Scenes::FindAll<ShapeController>()) {
    creations.strokePoints += stroke->spline.size();
  }
  return creations;
}

/// Counts the player's frames while it lives.
class FrameCounter {
 public:
  explicit FrameCounter(Player& player) : player(player) {
    player.beforeFrame = [this] { allocationsBefore = HeapAllocations(); };
    player.afterFrame = [this] { Count(); };
  }
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;
  ~FrameCounter() { player.beforeFrame = player.afterFrame = nullptr; }

  FrameCounts counts;

 private:
  void Count() {
    if (GameplayManager::instance->isGameOver) return;
    DrawScene(Immortal<DrawList>());
    counts.mostDrawCalls = std::max(counts.mostDrawCalls, Display::DrawCalls());
    const long allocations = HeapAllocations() - allocationsBefore;

    const Creations before = std::exchange(creations, CreationsSoFar());
    framesSinceChange = creations == before ? framesSinceChange + 1 : 0;
    if (framesSinceChange <= framesToSettle || Input::WasPressed() || Input::WasReleased()) return;
    ++counts.steadyFrames;
    counts.steadyAllocations += allocations;
  }

  Player& player;
  long allocationsBefore = 0;
  Creations creations;
  int framesSinceChange = 0;
};

/// The first time through lets the lists that keep their memory grow to their size.
template <class Play>
FrameCounts CountSecondTime(Play play) {
  play();
  return play();
}

}  // namespace

void FrameCounts::Add(const FrameCounts& other) {
  steadyFrames += other.steadyFrames;
  steadyAllocations += other.steadyAllocations;
  mostDrawCalls = std::max(mostDrawCalls, other.mostDrawCalls);
}

FrameCounts CountLevel(Player& player, int level) {
  return CountSecondTime([&] {
    JumpToLevel(player, level);
    Display::Capture();  // The atlas must be loaded to tell which sprites are opaque.
    const FrameCounter counter(player);
    player.Wait(idleSeconds);
    JumpToLevel(player, level);
    Solve(player);
    return counter.counts;
  });
}

FrameCounts CountShop(Player& player) {
  return CountSecondTime([&] {
    player.Wait(idleSeconds);
    Display::Capture();
    const FrameCounter counter(player);
    Services::popupManager()->OpenShop();
    player.Wait(idleSeconds);
    for (int notch = 0; notch < 30; ++notch) {
      player.Wheel(-1);
      player.Wait(0.05);
    }
    const FrameCounts counts = counter.counts;
    player.Back();
    GoOnToPlay(player);  // Past the offer that follows the shop.
    return counts;
  });
}
