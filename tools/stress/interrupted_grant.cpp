/*
 * Finds out whether a purchase survives a stop at any moment. One process buys the product and
 * copies the data folder whenever its files have changed; then each copy is started in a process
 * of its own, which must end with the product granted. The copies are numbered folders, and their
 * count comes back to the parent in the tally. The folder for them must be set before the buying
 * process starts.
 */
#include <fmt/format.h>

#include "campaigns.h"
#include "platform/device/atomic_file.h"
#include "platform/device/data_folder.h"
#include "platform/device/temp_folder.h"
#include "platform/engine.h"
#include "playtest/sight.h"
#include "purchases.h"
#include "saves.h"

namespace {

namespace fs = std::filesystem;

// A sudden stop leaves nothing but the data folder. So the stops that can be told apart are the
// states of that folder, and one run can collect them all.
fs::path stopsFolder;
Saves::Files lastStop;
int stopCount = 0;

void KeepStop() {
  Saves::Files files = Saves::ReadFolder(DataFolder::Path());
  // Temporary files don't make a state of their own, though the copy below still takes them along.
  std::erase_if(files, [](const auto& file) { return file.first.ends_with(".tmp"); });
  // Compared with the previous state only, so a folder that changes and changes back gives three
  // stops.
  if (files == lastStop) return;
  lastStop = files;
  fs::copy(DataFolder::Path(), stopsFolder / std::to_string(stopCount++));
}

void KeepStopsWithinFrames() {
  // A static can be used without a capture, which lets the lambda serve as a plain function
  // pointer.
  static const auto realRename = fileCalls.rename;
  fileCalls.rename = [](const char* from, const char* to) {
    const int result = realRename(from, to);
    // Several files may be replaced within one frame, and a stop between two of them is a state
    // that the loop over frames would miss.
    KeepStop();
    return result;
  };
}

Tally BuyAndKeepStops(const Player::Settings& settings, const std::string& product) {
  Player player(settings);
  if (!Purchases::Begin(player, product)) throw PlayError("the store refuses " + product);
  // Collecting starts only now, since each stop must later lead to a grant.
  KeepStopsWithinFrames();
  player.Click("storeBuyButton");
  for (int frame = 0; frame < 180; ++frame) {
    KeepStop();
    // Going to the background saves whatever part of the grant has been made.
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    // Every 30th frame, from frame 29 to 179, closes the popup if it is on top; otherwise the game
    // just runs on.
    frame % 30 == 29 && Sight::TopmostVisible("AdsRemovedPopup") ? player.Back() : player.Frame();
  }
  // The replaced rename is still in place, so changes made while settling are kept as well.
  Purchases::Settle(player);
  return {{"stops", stopCount}};
}

}  // namespace

Tally InterruptedGrant(std::uint64_t seed, const TempFolder& folder) {
  // Consecutive seeds take the products in turn.
  const std::string& product = Purchases::OnOffer()[seed % Purchases::OnOffer().size()];
  folder.Write("data/prefs.json", Saves::PreferencesWith(Saves::Record(2, 0)).Dump());
  stopsFolder = folder.Path() / "stops";
  fs::create_directory(stopsFolder);
  const Player::Settings buying = Saves::SettingsFor(folder.Path() / "data", seed);
  // The replaced rename ends with this process, so the restarts below run without it.
  Tally tally = Process([&] { return BuyAndKeepStops(buying, product); }).Result();

  for (int stop = 0; stop < tally["stops"]; ++stop) {
    const Process restart([&] {
      Player::Settings settings = Saves::SettingsFor(stopsFolder / std::to_string(stop), seed);
      settings.now += std::chrono::minutes(1);
      Player player(settings);
      Purchases::Settle(player);
      return Purchases::CheckGranted({&product, 1});
    });
    const Process::Outcome outcome = restart.Wait();
    if (!outcome.fault.empty()) {
      throw PlayError(fmt::format("{}, stop {}: {}", product, stop, outcome.fault));
    }
    Add(tally, outcome.tally);
  }
  return tally;
}
