#include <fmt/format.h>
#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "campaigns.h"
#include "platform/core/clock.h"
#include "platform/device/atomic_file.h"
#include "platform/device/preferences.h"
#include "platform/device/temp_folder.h"
#include "platform/engine.h"
#include "playtest/levels.h"
#include "playtest/sight.h"
#include "purchases.h"
#include "saves.h"

namespace {

/// What the games of one trial have done, in memory that outlives them. An entry is written before
/// it is counted, so a kill leaves none half made.
struct Journal {
  /// The last records that the game set out to save, as digests of their texts.
  std::array<std::size_t, 4> records;
  std::atomic<unsigned> recordCount;
  /// Which product each payment was for; the one after them may have been paid for unseen.
  std::array<int, 1024> products;
  std::atomic<int> paymentsSeen;
  std::atomic<bool> isUnderWay;

  std::size_t Record(unsigned age) const { return records[(recordCount - age) % records.size()]; }
  void Note(std::size_t record) {
    if (record == Record(0)) return;
    records[(recordCount + 1) % records.size()] = record;
    ++recordCount;
  }
};

Journal* journal = nullptr;
int stepsToLive = -1;

std::size_t Digest(const std::string& text) { return std::hash<std::string>()(text); }
std::size_t PresentRecord() { return Digest(Preferences::GetString(Saves::recordKey)); }

template <class Result>
Result Step(Result result) {
  if (stepsToLive-- == 0) raise(SIGKILL);
  return result;
}

/// Notes each record on its way to the disk, and counts the steps after each of which it may die.
void WatchFiles() {
  static const FileCalls real = fileCalls;
  fileCalls = {
      .open =
          [](const char* path, int flags, mode_t mode) {
            journal->Note(PresentRecord());
            return Step(real.open(path, flags, mode));
          },
      // In two parts, so that it can die with half a file written.
      .write =
          [](int file, const void* data, size_t size) {
            return Step(real.write(file, data, size > 64 ? size - 48 : size));
          },
      .sync = [](int file) { return Step(real.sync(file)); },
      .close = [](int file) { return Step(real.close(file)); },
      .rename = [](const char* from, const char* to) { return Step(real.rename(from, to)); }};
}

void CheckWhatWasLeft(const TempFolder& folder) {
  const std::size_t found = Digest(Saves::RecordTextIn(folder.Path()));
  if (found != journal->Record(0) && found != journal->Record(1)) {
    throw PlayError("the record is neither the last nor the one before it");
  }
  journal->Note(found);
}

Player::Settings SettingsForLife(const TempFolder& folder, std::uint64_t seed, int life) {
  Player::Settings settings = Saves::SettingsFor(folder.Path(), seed);
  // Later than any life lasts, since a clock that goes back ends infinite lives.
  settings.now += std::chrono::minutes(3 * life);
  return settings;
}

void CheckStart(const Player& player) {
  if (PresentRecord() != journal->Record(0)) throw PlayError("the start changed the record");
  for (const std::string& line : player.Logged()) {
    if (line.find("be read") != std::string::npos) throw PlayError(line);
  }
  if (Purchases::PaymentsTaken() < journal->paymentsSeen) throw PlayError("a payment is forgotten");
}

void Buy(Player& player, int product) {
  if (!Purchases::Begin(player, Purchases::OnOffer()[product])) return;
  journal->products.at(Purchases::PaymentsTaken()) = product;
  player.Click("storeBuyButton");
  journal->paymentsSeen = Purchases::PaymentsTaken();
}

/// Buys, wins and goes to the background, all on top of one another.
void KeepBusy(Player& player, Random& random) {
  while (Clock::RealTime() < 120) {
    const float roll = random.Value();
    if (roll < 0.5f) {
      Buy(player, random.Range(0, static_cast<int>(Purchases::OnOffer().size())));
    } else if (roll < 0.85f) {
      Engine::SetPaused(true);
      Engine::SetPaused(false);
    } else if (Sight::TopmostVisible("AdsRemovedPopup")) {
      player.Back();
    } else {
      JumpToLevel(player, 2);
      PlaysToWin(player, SolutionOf("Level2"));
    }
    player.Wait(random.Range(0.f, 0.8f));
  }
}

void LiveAndDie(const Player::Settings& settings, Random random) {
  // It dies either at a step of a save, or by another's hand at a moment that it cannot know.
  const bool diesAtStep = random.Value() < 0.6f;
  const std::chrono::microseconds delay(random.Range(0, 40'000));
  journal->isUnderWay = false;
  const Process game([&] {
    WatchFiles();
    Player player(settings);
    CheckStart(player);
    if (diesAtStep) stepsToLive = random.Range(0, 100);
    journal->isUnderWay = true;
    KeepBusy(player, random);
    raise(SIGKILL);
    return Tally();
  });
  if (!diesAtStep) {
    while (!journal->isUnderWay && !game.HasEnded()) std::this_thread::sleep_for(delay / 20);
    std::this_thread::sleep_for(delay);
    game.Kill();
  }
  const Process::Outcome outcome = game.Wait();
  if (!outcome.wasKilled) throw PlayError(outcome.fault);
}

}  // namespace

Tally SuddenDeath(std::uint64_t seed, const TempFolder& folder) {
  Random random(seed);
  journal = new (mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                      -1, 0)) Journal{};
  folder.Write("prefs.json", Saves::PreferencesWith(Saves::Record(2, 0)).Dump());
  journal->Note(Digest(Saves::RecordTextIn(folder.Path())));
  folder.Write("services.json", fmt::format(R"({{"store": {{"delay": {}}}}})", random.Range(0, 3)));

  Tally tally;
  for (int life = 0; life < killsPerSuddenDeath; ++life) {
    LiveAndDie(SettingsForLife(folder, seed, life), Random(random.Bits()));
    ++tally["kills"];
    const Saves::Files left = Saves::ReadFolder(folder.Path());
    tally["kills with a file half written"] +=
        left.contains("prefs.json.tmp") || left.contains("store.json.tmp");
    CheckWhatWasLeft(folder);
  }

  Player player(SettingsForLife(folder, seed, killsPerSuddenDeath));
  CheckStart(player);
  Purchases::Settle(player);
  std::vector<std::string> paid;
  for (int payment = 0; payment < Purchases::PaymentsTaken(); ++payment) {
    paid.push_back(Purchases::OnOffer()[journal->products[payment]]);
  }
  Add(tally, Purchases::CheckGranted(paid));
  return tally;
}
