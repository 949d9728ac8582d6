/*
 * Runs a campaign of seeded trials across forked workers and prints the merged counts. The main
 * function reads the options, warms up and forks the workers; RunTrials then walks one worker's
 * share of the seeds and forks again for each trial. Tallies travel back the same way, from trial
 * to worker to main, and are added up at each stage. A failed trial is printed with the command
 * that repeats its seed alone, and the remaining trials still run.
 */
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <thread>

#include "app/options.h"
#include "campaigns.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/files.h"
#include "platform/device/temp_folder.h"
#include "platform/scene/content_files.h"
#include "platform/text/glyph_images.h"
#include "saves.h"

namespace {

constexpr const char* usage =
    "usage: stress play|kills|grants|damage AMOUNT [--seed FIRST] [--workers N]";

struct Campaign {
  std::string_view name;
  Tally (*trial)(std::uint64_t seed, const TempFolder& folder);
  int amountPerTrial;
};

constexpr Campaign campaigns[] = {{"play", RandomPlay, framesPerRandomPlay},
                                  {"kills", SuddenDeath, killsPerSuddenDeath},
                                  {"grants", InterruptedGrant, 1},
                                  {"damage", Damage, mutationsPerDamage}};

long ParseCount(const std::string& text) {
  // At most 15 digits fit a 64-bit long, so stol cannot overflow. Zero is refused as well: as a
  // worker count it would be a step of 0, and RunTrials would never advance.
  const bool isCount = !text.empty() && text.size() < 16 && std::ranges::all_of(text, isdigit);
  if (!isCount || std::stol(text) == 0) throw std::invalid_argument(usage);
  return std::stol(text);
}

Tally RunTrials(const Campaign& campaign, long firstSeed, long endSeed, long step) {
  Tally tally;
  for (long seed = firstSeed; seed < endSeed; seed += step) {
    const TempFolder folder;
    const Process trial([&] {
      // Set after the fork, so the limits bind this trial and not the worker, which has to last
      // through many of them.
      Process::LimitThisOne();
      return campaign.trial(seed, folder);
    });
    const Process::Outcome outcome = trial.Wait();
    Add(tally, outcome.tally);
    ++tally["trials"];
    if (outcome.fault.empty()) continue;
    ++tally["faults"];
    fmt::print(stderr, "stress {} 1 --seed {}: {}\n", campaign.name, seed, outcome.fault);
  }
  return tally;
}

/// What every trial would otherwise do for itself.
void WarmUp() {
  ContentFiles::All(ContentFiles::Kind::scene);
  Saves::Encode("{}");
  for (char32_t character = ' '; character <= '~'; ++character) GlyphImage::Of(character);
  for (const auto& clip : std::filesystem::directory_iterator(ShareFolder() / "sounds")) {
    if (clip.path().extension() == ".wav") AudioClip::Named(clip.path().stem().string());
  }
}

}  // namespace

int main(int count, char** words) try {
  if (count < 3) throw std::invalid_argument(usage);
  Arguments arguments(count, words);
  const Campaign* campaign = std::ranges::find(campaigns, arguments.Take(), &Campaign::name);
  if (campaign == std::end(campaigns)) throw std::invalid_argument(usage);
  // Rounds up to whole trials: if one covered 100, an AMOUNT of 250 would give 249 / 100 + 1 = 3.
  const long trials = (ParseCount(arguments.Take()) - 1) / campaign->amountPerTrial + 1;
  long firstSeed = 1;
  long workerCount = std::max(std::thread::hardware_concurrency(), 1U);
  while (!arguments.AtEnd()) {
    if (const auto seed = arguments.TakeOption("--seed")) {
      firstSeed = ParseCount(*seed);
    } else {
      workerCount = ParseCount(arguments.TakeOption("--workers").value_or(""));
    }
  }

  WarmUp();
  std::list<Process> workers;
  for (long worker = 0; worker < std::min(workerCount, trials); ++worker) {
    // Workers interleave the seeds: 7 trials from seed 1 on 3 workers give 1, 4, 7, then 2, 5,
    // then 3, 6. Capturing the loop variable by reference works because the fork happens inside
    // the constructor, which leaves the child its own copy.
    workers.emplace_back(
        [&] { return RunTrials(*campaign, firstSeed + worker, firstSeed + trials, workerCount); });
  }
  Tally tally{{"faults", 0}};
  for (const Process& worker : workers) Add(tally, worker.Result());
  for (const auto& [name, times] : tally) fmt::print("{:>10}  {}\n", times, name);
  return tally["faults"] == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "stress: {}\n", error.what());
  return 1;
}
