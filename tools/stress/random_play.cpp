/*
 * Plays the game with random input on a random save, with services that may misbehave. The folder
 * is filled before the Player is created on it, and the seed drives the save, the settings and the
 * Monkey alike. The tally combines frames, levels and pressed controls.
 */
#include "campaigns.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/core/clock.h"
#include "platform/device/temp_folder.h"
#include "platform/engine.h"
#include "playtest/monkey.h"
#include "saves.h"

Tally RandomPlay(std::uint64_t seed, const TempFolder& folder) {
  Random random(seed);
  // One trial in twenty starts without a prefs.json.
  if (random.Value() < 0.95f) {
    Json preferences = Saves::PreferencesWith(Saves::RandomRecord(random));
    if (random.Value() < 0.3f) preferences.Set("country", "US").Set("region", "California");
    folder.Write("prefs.json", preferences.Dump());
  }
  // Half of the trials have services without trouble.
  const float trouble = AnyOf({0.f, 0.f, 0.2f, 0.6f}, random);
  folder.Write("services.json", Saves::RandomServices(random, trouble).Dump());

  Player::Settings settings = Saves::SettingsFor(folder.Path(), seed);
  std::tie(settings.width, settings.height) =
      AnyOf<std::pair<int, int>>({{540, 960}, {540, 1260}, {720, 960}, {1920, 1080}}, random);
  Player player(settings);
  Monkey monkey(player, seed);
  monkey.Play(framesPerRandomPlay * Player::frameSeconds);
  // A window can be closed in the middle of anything.
  for (int gestures = random.Range(0, 10); gestures > 0; --gestures) monkey.Gesture();
  Engine::Quit();
  player.CheckForEscapes();

  Tally tally{{"frames", Clock::FrameCount()}, {"levels won", GameplayManager::levelsPlayed}};
  for (const auto& [control, times] : monkey.Pressed()) tally["pressed " + control] = times;
  return tally;
}
