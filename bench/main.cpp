/*
 * Runs the whole benchmark in one process and prints a table that sets each figure beside its
 * floor and its goal. The measuring is done by the functions of the bench headers; the code here
 * fixes their order and formats the rows. Order matters because the process's peak memory never
 * falls: the shop and the campaign come first, and the heavier measurements and the per-level
 * counts follow. The busiest level is found once and then serves the timings, the program runs and
 * the second look at the shop.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "bench/figures.h"
#include "bench/frame_counts.h"
#include "bench/process_memory.h"
#include "data/economy/rules.h"
#include "platform/device/temp_folder.h"
#include "platform/window/surface.h"
#include "playtest/levels.h"
#include "playtest/player.h"

namespace {

void PrintRow(std::string_view figure, std::string_view game, std::string_view floor,
              std::string_view against, std::string_view goal, std::string_view verdict) {
  fmt::print("{:<50}{:>11}{:>11}{:>11}{:>9}  {}\n", figure, game, floor, against, goal, verdict);
  // Shows each row as soon as it is measured, even when the output goes to a file or a pipe.
  std::fflush(stdout);
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void PrintTiming(std::string_view figure, Timing timing, int mostTimes) {
  const auto text = [](double seconds) {
    // Below a tenth of a millisecond the text changes unit: 0.00005 s reads "50.0 µs" and 0.002 s
    // reads "2.00 ms".
    return seconds < 1e-4 ? fmt::format("{:.1f} µs", seconds * 1e6)
                          : fmt::format("{:.2f} ms", seconds * 1e3);
  };
  const double ratio = timing.game / timing.floor;
  // The verdict uses the unrounded ratio. At a goal of 3 x, a ratio of 3.004 prints as 3.00 x and
  // still counts as missed.
  PrintRow(figure, text(timing.game), text(timing.floor), fmt::format("{:.2f} x", ratio),
           fmt::format("{} x", mostTimes), Verdict(ratio <= mostTimes));
}

// The goal is a difference here, not a ratio: 60 MiB against a floor of 20 is +40.00 and meets a
// goal of +45. A game below its floor shows a negative difference and meets any goal from zero up.
void PrintMemory(std::string_view figure, double game, double floor, double mostAbove) {
  PrintRow(figure, fmt::format("{:.2f} MiB", game), fmt::format("{:.2f} MiB", floor),
           fmt::format("{:+.2f} MiB", game - floor), fmt::format("{:+}", mostAbove),
           Verdict(game - floor <= mostAbove));
}

void PrintCount(std::string_view figure, long count, long most) {
  PrintRow(figure, std::to_string(count), "", "", std::to_string(most), Verdict(count <= most));
}

struct CampaignMemory {
  std::vector<double> heaps;  // At Level10, and after each time through the rest.
  double peak = 0;
};

CampaignMemory PlayCampaignTwice(Player& player) {
  PlayLevels(player, 1, 9);
  // The first reading comes after levels 1 to 9 and the two others after a lap each, so three
  // readings give two differences to compare.
  std::vector heaps{HeapInLevel10(player)};
  for (int lap = 0; lap < 2; ++lap) {
    PlayLevels(player, 10, Rules::General::maxLevel);
    heaps.push_back(HeapInLevel10(player));
  }
  // This is the peak of the whole process up to now, so the shop that was opened before the
  // campaign is part of it.
  return {heaps, PeakMebibytes()};
}

void PrintTimings(Player& player, int busiest, Timing start) {
  PrintTiming(fmt::format("Frame without drawing, Level{}, six balls", busiest),
              UndrawnFrame(player, busiest), 10);
  // Kept in a variable because its floor, one frame of the bare program, is also the floor for
  // loading a level further down.
  const Timing drawn = DrawnFrame(player, busiest);
  PrintTiming("The same, drawn at 540x960", drawn, 3);
  PrintTiming("Process start to the first frame of that level", start, 2);

  std::pair slowest{0.0, 0};
  // Pairs compare by seconds first, so the slowest level's number travels along with its time.
  for (const int level : Levels()) slowest = std::max(slowest, {LoadSeconds(player, level), level});
  PrintTiming(fmt::format("Loading the slowest level, Level{}", slowest.second),
              {slowest.first, drawn.floor}, 4);
}

// The shop's counts arrive from an earlier run over another scene and are joined here with a run
// over the busiest level.
void PrintCounts(Player& player, int busiest, FrameCounts shop) {
  FrameCounts levels;
  for (const int level : Levels()) levels.Add(CountLevel(player, level));
  JumpToLevel(player, busiest);
  shop.Add(CountShop(player));
  PrintCount("Most draw calls in any level", levels.mostDrawCalls, 10);
  PrintCount("Most draw calls with the shop open", shop.mostDrawCalls, 20);
  // Merged only after both draw call rows are printed, since Add keeps the larger draw call count
  // and would mix the shop's into the levels'.
  levels.Add(shop);
  PrintCount(fmt::format("Heap allocations in {} steady frames", levels.steadyFrames),
             levels.steadyAllocations, 0);
}

}  // namespace

int main() try {
  // A display would make every frame wait for its refresh.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  // Declared before the player, so it is destroyed after it and the data folder outlasts its user.
  const TempFolder folder;
  const Player::Settings settings{.dataFolder = folder.Path()};
  Surface::OpenWindow("Quorvel", {settings.width, settings.height});
  Player player(settings);
  PrintRow("Figure", "Game", "Floor", "Against it", "Goal", "");

  // First, while this process has done nothing but play. The shop counts towards the peak.
  player.Wait(1);
  const FrameCounts shop = CountShop(player);
  const CampaignMemory campaign = PlayCampaignTwice(player);
  const int busiest = BusiestLevel(player);
  const ProgramFigures programs = MeasurePrograms(player, busiest);

  PrintTimings(player, busiest, programs.start);
  PrintMemory("Peak memory of the program in a level", programs.peakMebibytes,
              programs.barePeakMebibytes, 45);
  PrintMemory("Peak memory, shop and every level (no sound)", campaign.peak,
              programs.barePeakMebibytes, 45);
  // The goal is zero growth: the heap after a lap may be no larger than before it.
  PrintMemory("Heap from Level10 to the end", campaign.heaps[1], campaign.heaps[0], 0);
  PrintMemory("The same a second time, with nothing new to load", campaign.heaps[2],
              campaign.heaps[1], 0);
  PrintCounts(player, busiest, shop);
  // A missed goal shows only in its row. The exit status is 1 just when an exception, such as a
  // failed probed run, ends the benchmark.
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 1;
}
