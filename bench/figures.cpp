/*
 * Takes the benchmark's measurements of time and memory, each by bringing the player to a level
 * and then running frames or separate processes. In-process timings share one pattern: prepare a
 * state outside the clock, time the work with SecondsOf, and keep the least value over many
 * rounds. Figures for whole programs come from RunProbed, which starts the game or the bare
 * program as a child. All of them move the same player and the same engine, so they must run one
 * after another, and each starts with its own jump to a level.
 */
#include "bench/figures.h"

#include <malloc.h>

#include <algorithm>
#include <numeric>

#include "bench/bare_world.h"
#include "bench/probed_run.h"
#include "data/economy/rules.h"
#include "data/player/user.h"
#include "gameplay/balls/ball.h"
#include "gameplay/flow/scene_transition_manager.h"
#include "platform/core/clock.h"
#include "platform/device/data_folder.h"
#include "platform/device/temp_folder.h"
#include "platform/engine.h"
#include "platform/scene/template.h"
#include "platform/window/display.h"
#include "playtest/levels.h"
#include "playtest/player.h"

namespace {

constexpr int rounds = 20;
constexpr int longestFlight = 75;  // Frames.
// The program's first frame belongs to the start scene, which loads the level as it ends.
constexpr int firstFrameOfLevel = 1;

void KeepLeast(double& least, double value) { least = std::min(least, value); }

template <class Work>
double SecondsOf(Work work) {
  const double start = SecondsNow();
  work();
  return SecondsNow() - start;
}

/// Opens the level, and lets go of a row of balls under the dispensers' mouths.
std::vector<Ref<Ball>> DropSixBalls(Player& player, int level) {
  JumpToLevel(player, level);
  player.Wait(2);  // The banner arrives.
  std::vector<Ref<Ball>> balls;
  for (const float x : {-5.f, -3.f, -1.f, 1.f, 3.f, 5.f}) {
    balls.push_back(
        Instantiate(Template<Ball>::Named("Ball"), {.worldPosition = Vec3(x, 5.8f, 0)}));
    balls.back()->Init(0, Vec2(0));
  }
  // One frame goes by untimed, so the balls' first physics step is already over when a caller
  // starts its clock.
  Engine::Frame(Clock::physicsStep);
  return balls;
}

/// The seconds of each frame for as long as all the balls are in flight.
std::vector<double> TimeFlight(const std::vector<Ref<Ball>>& balls, bool draw) {
  std::vector<double> frames;
  // The flight ends after 75 frames or when any ball is gone. The frame in which a ball went is
  // timed but not kept, so each kept frame had all six.
  while (frames.size() < longestFlight) {
    const double seconds = SecondsOf([&] {
      Engine::Frame(Clock::physicsStep, draw);
      // Waits for the driver to finish, so that the drawing is paid for inside this frame's time
      // and not a later one's.
      if (draw) Display::Finish();
    });
    if (!std::ranges::all_of(balls, &Ref<Ball>::operator bool)) break;
    frames.push_back(seconds);
  }
  return frames;
}

double BareFrameSeconds() {
  std::vector<double> frames = RunProbed({"bare_program"}, longestFlight).frameEnds;
  // Turns end times into durations: 0.30, 0.31, 0.33 become 0.30, 0.01, 0.02. The first entry
  // still holds the whole start of the process, but the minimum, here 0.01, passes over it.
  std::adjacent_difference(frames.begin(), frames.end(), frames.begin());
  return std::ranges::min(frames);
}

/// Off the screen, the driver would pile the frames up instead of drawing them.
void DrawFully() {
  Display::Draw();
  Display::Finish();
}

}  // namespace

std::vector<int> Levels() {
  std::vector<int> levels(Rules::General::maxLevel);
  std::iota(levels.begin(), levels.end(), 1);
  return levels;
}

int BusiestLevel(Player& player) {
  std::pair most{0, 0};
  for (const int level : Levels()) {
    JumpToLevel(player, level);
    player.Wait(0.1);
    // Pairs compare by shapes first and then by level, so among levels with equally many shapes
    // the highest one wins.
    most = std::max(most, {BareWorld().Shapes(), level});
  }
  return most.second;
}

Timing UndrawnFrame(Player& player, int level) {
  Timing best;
  for (int round = 0; round < 10 * rounds; ++round) {
    const std::vector<Ref<Ball>> balls = DropSixBalls(player, level);
    // Copied only now, with the balls already in the game's world, so both sides carry the same
    // bodies into the timed part.
    BareWorld bare;
    bare.Step();  // Its first step has every contact to find, as the game's had.
    Engine::Frame(Clock::physicsStep);

    const std::vector<double> frames = TimeFlight(balls, false);
    // The bare world takes exactly as many steps as the game had frames, so both averages below
    // divide by the same count.
    const double bareSeconds = SecondsOf([&] {
      for (std::size_t step = 0; step < frames.size(); ++step) bare.Step();
    });
    const auto count = static_cast<double>(frames.size());
    KeepLeast(best.game, std::reduce(frames.begin(), frames.end()) / count);
    KeepLeast(best.floor, bareSeconds / count);
  }
  return best;
}

Timing DrawnFrame(Player& player, int level) {
  Timing best;
  for (int round = 0; round < 2 * rounds; ++round) {
    // The single fastest frame is taken here, not an average as in UndrawnFrame, because
    // BareFrameSeconds also gives its single fastest.
    KeepLeast(best.game, std::ranges::min(TimeFlight(DropSixBalls(player, level), true)));
    KeepLeast(best.floor, BareFrameSeconds());
  }
  return best;
}

double LoadSeconds(Player& player, int level) {
  JumpToLevel(player, level);
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    // The jump above leaves this level open already, so each of the five rounds times opening it
    // again from the same state.
    KeepLeast(best, SecondsOf([&] {
                SceneTransitionManager::OpenLevel(level, false);
                player.Frame();
                Engine::Frame(Clock::physicsStep);
              }));
  }
  return best;
}

ProgramFigures MeasurePrograms(Player& player, int level) {
  JumpToLevel(player, level);
  // The record is saved before prefs.json is copied, so that the child processes start at the
  // level just jumped to. The folder has to outlive all of their runs.
  User::SaveUser();
  const TempFolder folder;
  std::filesystem::copy(DataFolder::Path() / "prefs.json", folder.Path());
  const std::vector<std::string> game{"quorvel", "--data", folder.Path()};

  ProgramFigures figures;
  for (int round = 0; round < rounds; ++round) {
    // Two frames are run, and the last is the first one of the level. The bare program has no
    // start scene, so its first frame is enough.
    KeepLeast(figures.start.game, RunProbed(game, firstFrameOfLevel + 1).frameEnds.back());
    KeepLeast(figures.start.floor, RunProbed({"bare_program"}, 1).frameEnds.back());
  }
  constexpr int untilTheBannerShows = 180;
  figures.peakMebibytes = RunProbed(game, untilTheBannerShows).peakMebibytes;
  figures.barePeakMebibytes = RunProbed({"bare_program"}, untilTheBannerShows).peakMebibytes;
  return figures;
}

double HeapInLevel10(Player& player) {
  JumpToLevel(player, 10);
  GoOnToPlay(player);
  player.Wait(5);
  DrawFully();
  const struct mallinfo2 heap = mallinfo2();
  // Adds the bytes in use within the heap's arenas to those in blocks mapped on their own, since
  // large blocks are counted only in the second. 50331648 bytes give 48 MiB.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void PlayLevels(Player& player, int first, int last) {
  // Only the first level is jumped to. The later ones are reached by winning the one before, so
  // whatever play leaves behind adds up across them.
  JumpToLevel(player, first);
  for (int level = first; level <= last; ++level) {
    GoOnToPlay(player);
    player.Wait(3);  // A booster that was just unlocked flies to its place.
    DrawFully();
    Solve(player);
    player.Wait(1);
    DrawFully();
  }
}
