/*
 * Damages content files and plays on them, counting whether the game met each with an error. Level
 * files are damaged again and again under one running player, while shared files get a fresh
 * process and folder each round. In both cases the damage is laid over the content from the
 * trial's folder, and the player's record must still be there afterwards.
 */
#include <fmt/format.h>

#include "damage.h"
#include "data/economy/rules.h"
#include "mutation.h"
#include "platform/core/clock.h"
#include "platform/device/temp_folder.h"
#include "platform/engine.h"
#include "platform/scene/content_files.h"
#include "platform/scene/template.h"
#include "playtest/levels.h"
#include "playtest/monkey.h"
#include "saves.h"

namespace {

using enum ContentFiles::Kind;

/// The game's own errors are the right answer to damaged content; running out of memory is not.
bool Fails(const std::function<void()>& step) try {
  step();
  return false;
} catch (const std::exception& error) {
  // The text is searched, so a failed allocation is also found when another error quotes it.
  if (std::string_view(error.what()).find("bad_alloc") != std::string::npos) throw;
  return true;
}

void MonkeyAbout(Player& player, double seconds, Random& random) {
  Monkey monkey(player, random.Bits());
  // The time is checked between gestures, so the last one may run past the end.
  for (const double end = Clock::GameTime() + seconds; Clock::GameTime() < end;) monkey.Gesture();
}

void WriteDamaged(const TempFolder& folder, const std::string& label, const Json& intact,
                  Random& random) {
  // Each round starts from the intact content and replaces the file of the round before, so damage
  // never piles up.
  folder.Write("content/" + label, MutateJson(intact, random));
  ContentFiles::Overlay(folder.Path() / "content");
}

const ContentFiles::File& AnySharedFile(Random& random) {
  // One roll makes both choices: 1% the start scene, 11% an asset and 88% a template.
  const float roll = random.Value();
  if (roll < 0.01f) return ContentFiles::All(scene).front();
  return AnyOf(ContentFiles::All(roll < 0.12f ? asset : objectTemplate), random);
}

bool StartFails(const TempFolder& folder, const ContentFiles::File& file, Random& random) {
  // Lives outside the step, so that a player who started before the failure is still there to
  // quit. If the start itself threw, there is none and quitting is skipped.
  std::optional<Player> player;
  bool fails = Fails([&] {
    player.emplace(Saves::SettingsFor(folder.Path(), random.Bits())).Wait(0.1);
    // Few templates would be met with by chance.
    if (const auto source = Template<>::Find(file.name)) Instantiate(source);
    MonkeyAbout(*player, 1.5, random);
  });
  if (player) fails |= Fails(Engine::Quit);
  return fails;
}

}  // namespace

Tally DamageLevels(const TempFolder& folder, Random& random) {
  const int level = random.Range(2, Rules::General::maxLevel + 1);
  const Json record = Saves::Record(level, 0);
  folder.Write("prefs.json", Saves::PreferencesWith(record).Dump());
  const ContentFiles::File file = *ContentFiles::Find(scene, fmt::format("Level{}", level));
  // Read before the first overlay, as later rounds need the undamaged text.
  const Json intact = file.Read();

  // Starts before any damage is laid, so the errors counted below come from jumping to the level
  // and playing it.
  Player player(Saves::SettingsFor(folder.Path(), random.Bits()));
  Tally tally;
  for (int round = 0; round < mutationsPerDamage; ++round) {
    WriteDamaged(folder, file.label, intact, random);
    const bool fails = Fails([&] {
      JumpToLevel(player, level);
      MonkeyAbout(player, 3, random);
    });
    Add(tally, Verdict("levels", fails));
  }
  // An error here is not counted; what matters after it is that the record survived.
  Fails(Engine::Quit);
  CheckStillSaved(folder, record);
  return tally;
}

Tally DamageSharedContent(Random& random) {
  Tally tally;
  for (int round = 0; round < mutationsPerDamage; ++round) {
    const ContentFiles::File chosen = AnySharedFile(random);
    const Json record = Saves::RandomRecord(random);
    const TempFolder folder;
    folder.Write("prefs.json", Saves::PreferencesWith(record).Dump());
    // These are read once, so each needs a process of its own.
    const Process game([&, own = Random(random.Bits())]() mutable {
      // The overlay is made inside the process and ends with it. `own` was seeded outside, so what
      // the game draws here doesn't change the choices of later rounds.
      WriteDamaged(folder, chosen.label, chosen.Read(), own);
      return Verdict("templates and assets", StartFails(folder, chosen, own));
    });
    const Process::Outcome outcome = game.Wait();
    // The fault alone would not tell which file led to it.
    if (!outcome.fault.empty()) throw PlayError(chosen.label + ": " + outcome.fault);
    Add(tally, outcome.tally);
    CheckStillSaved(folder, record);
  }
  return tally;
}
