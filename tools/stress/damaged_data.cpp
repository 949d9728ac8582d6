/*
 * Damages one file of the data folder at a time and checks that the game loses nothing the player
 * owns. DataDamage sets the course: each damaged file is laid into a clean folder, read by the
 * game's own reader and checked, and then one of them is played on and checked again. The
 * subclasses supply the damage, the reader, the play and the meaning of loss. The readers work on
 * the process's open folder and clock, so DamageData sets these up first.
 */
#include <fmt/format.h>

#include <algorithm>

#include "damage.h"
#include "data/player/user.h"
#include "foundation/save/serialization.h"
#include "mutation.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/data_folder.h"
#include "platform/device/preferences.h"
#include "platform/device/temp_folder.h"
#include "platform/engine.h"
#include "platform/sdk/local/local_settings.h"
#include "platform/sdk/local/store_ledger.h"
#include "playtest/levels.h"
#include "playtest/monkey.h"
#include "purchases.h"
#include "saves.h"

namespace {

using Tarsk::TarskLibs::Utils::Crypto;

/// A purse that no new record has, by which the saved one is known.
constexpr int savedGold = 123'456;

// The text may survive as a file of its own or as a string within a JSON file. There it is
// escaped, so the quoted form is sought: a"b is found as "a\"b".
bool IsKept(const TempFolder& folder, const std::string& text) {
  const std::string quoted = Json(text).Dump();
  return std::ranges::any_of(Saves::ReadFolder(folder.Path()), [&](const auto& file) {
    return file.second == text || file.second.find(quoted) != std::string::npos;
  });
}

void CheckKept(const TempFolder& folder, const std::string& text) {
  if (!IsKept(folder, text)) throw PlayError("the only copy is gone: " + text.substr(0, 200));
}

/// One way to damage a file of the data folder.
class DataDamage {
 public:
  DataDamage(const char* file, const TempFolder& folder, Random& random)
      : folder(folder), random(random), record(Saves::RandomRecord(random)), file(file) {
    record.Set("gold", savedGold);
  }
  virtual ~DataDamage() = default;

  /// Starting the game takes a hundred times as long as reading a file, and every file that is
  /// refused starts it alike. So all go through their reader, and the game is played on one.
  Tally Run(const char* name) {
    Tally tally;
    std::string chosen;
    // In four trials out of five the last accepted file is played, and in the rest the first one,
    // whatever became of it. The first also serves when all were refused.
    const bool wantsAccepted = random.Value() < 0.8f;
    for (int round = 0; round < mutationsPerDamage; ++round) {
      const std::string damaged = Mutate();
      const bool isRefused = IsRefused(damaged);
      Add(tally, Verdict(name, isRefused));
      if (round == 0 || (wantsAccepted && !isRefused)) chosen = damaged;
    }
    PlayOn(chosen);
    return tally;
  }

 protected:
  virtual std::string Mutate() = 0;
  /// Reads the file as the game does, and writes it if the game would.
  virtual void ReadAndWrite() = 0;
  virtual void Play(Player& player) = 0;
  // Called after each reading, and once more after the play with the same damaged text.
  virtual void CheckNothingIsLost(const std::string& damaged, bool wasRefused) = 0;

  const TempFolder& folder;
  Random& random;
  Json record;

 private:
  void Lay(const std::string& damaged) const {
    // Copies that an earlier reading put aside must go. PlayOn lays the same text twice, and a
    // leftover copy would hide its loss the second time.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) remove(entry);
    folder.Write("prefs.json", Saves::PreferencesWith(record).Dump());
    // Comes after the intact preferences, because `file` may be prefs.json itself and the damage
    // has to win.
    folder.Write(file, damaged);
  }

  bool IsRefused(const std::string& damaged) {
    Lay(damaged);
    wasRefused = false;
    // Any message logged during the reading, of whatever level, counts as a refusal.
    Log::SetSink([this](Log::Level, std::string_view) { wasRefused = true; });
    ReadAndWrite();
    // The sink points to this object and must not outlive it. Removing it here also keeps messages
    // of the checks out of the verdict.
    Log::SetSink({});
    CheckNothingIsLost(damaged, wasRefused);
    return wasRefused;
  }

  void PlayOn(const std::string& damaged) {
    // Later rounds have overwritten what is known about this file, so it is read once more. That
    // may change the folder, hence the second Lay.
    IsRefused(damaged);
    Lay(damaged);
    Player player(Saves::SettingsFor(folder.Path(), random.Bits()));
    player.Wait(0.5);
    Play(player);
    // The game quits before the check, so anything it writes on its way out is judged too.
    Engine::Quit();
    player.CheckForEscapes();
    CheckNothingIsLost(damaged, wasRefused);
  }

  const char* file;
  bool wasRefused = false;
};

class PreferencesDamage : public DataDamage {
 public:
  PreferencesDamage(const TempFolder& folder, Random& random)
      : DataDamage("prefs.json", folder, random) {}

 protected:
  std::string Mutate() override {
    Json preferences = Saves::PreferencesWith(record);
    preferences.Set("soundOn", 1).Set("musicOn", 0).Set("country", "US");
    return MutateJson(preferences.Set("region", "California"), random);
  }

  void ReadAndWrite() override {
    Preferences::Open(folder.Path());
    const User user = User::LoadUser();
    // Any other purse means that the game didn't take up the saved record.
    wasLoaded = user.Gold() == savedGold;
    // Saves even when the loading failed. That is the dangerous moment, when a new player's record
    // could replace the only copy of the old one.
    User::SaveUser(user);
  }

  void Play(Player& player) override {
    Monkey monkey(player, random.Bits());
    for (int gestures = 0; gestures < 10; ++gestures) monkey.Gesture();
    monkey.FindWayOn();
  }

  // Nothing is lost if the record was loaded or the damaged file was kept whole. Otherwise each
  // long string in it must be found somewhere in the folder, while short settings such as the
  // country may go.
  void CheckNothingIsLost(const std::string& damaged, bool) override {
    if (wasLoaded || IsKept(folder, damaged)) return;
    // Whatever is long enough to be the remains of the record.
    const Json preferences = Json::Parse(damaged);
    for (const auto& [key, value] : preferences.AsObject()) {
      if (value.IsString() && value.AsString().size() > 40) CheckKept(folder, value.AsString());
    }
  }

 private:
  // Set by the reading before the play, and not touched by the play itself.
  bool wasLoaded = false;
};

// Damages the encoded record at one of its four layers: the text, the bytes beneath its Base64,
// the decrypted text, and the bytes beneath the Base64 of that. All four versions are made each
// time and one is picked.
class CodecTextDamage final : public PreferencesDamage {
  using PreferencesDamage::PreferencesDamage;

  std::string Mutate() override {
    const std::string text = Saves::Encode(record.Dump());
    const std::string packed = Crypto::Decrypt(text);
    // At each stage in turn, or the outermost would catch it all.
    const std::string damaged =
        AnyOf({MutateBytes(text, random), Base64Encode(MutateBytes(Base64Decode(text), random)),
               Crypto::Encrypt(MutateBytes(packed, random)),
               Crypto::Encrypt(Base64Encode(MutateBytes(Base64Decode(packed), random)))},
              random);
    return Json().Set(Saves::recordKey, damaged).Dump();
  }
};

/// A sound codec text, or the plain text of early versions, with an odd record in it.
class RecordDamage final : public PreferencesDamage {
  using PreferencesDamage::PreferencesDamage;

  std::string Mutate() override {
    // The damage is done before the encoding, so it gets past the codec and reaches the reader of
    // the record. A fifth of the files carry it as plain text instead.
    const std::string damaged = MutateJson(record, random);
    if (random.Value() < 0.2f) return Json().Set("user", damaged).Dump();
    return Json().Set(Saves::recordKey, Saves::Encode(damaged)).Dump();
  }

  // One that is accepted is simply another record.
  void CheckNothingIsLost(const std::string& damaged, bool wasRefused) override {
    // An accepted record may hold a different purse after the damage, and the base check would
    // take that for a failed loading.
    if (wasRefused) PreferencesDamage::CheckNothingIsLost(damaged, true);
  }
};

class ServicesDamage final : public DataDamage {
 public:
  ServicesDamage(const TempFolder& folder, Random& random)
      : DataDamage("services.json", folder, random) {
    // The play below wins Level2, so the record has to stand at that level rather than a random
    // one.
    record = Saves::Record(2, savedGold);
  }

 private:
  std::string Mutate() override { return MutateJson(Saves::RandomServices(random, 0.1f), random); }
  void ReadAndWrite() override { LocalSettings::Read(folder.Path() / "services.json"); }
  // This file holds nothing of the player's own, so the record beside it is what must survive.
  void CheckNothingIsLost(const std::string&, bool) override { CheckStillSaved(folder, record); }

  // Most remote settings are read on the way from a win to the next level.
  void Play(Player& player) override {
    player.Wait(1);
    // Whether the consent panel shows up can differ between trials, so it is clicked only if it is
    // there.
    if (Sight::CanClick("consentAcceptButton")) player.Click("consentAcceptButton");
    PlaysToWin(player, SolutionOf("Level2"));
    Monkey(player, random.Bits()).FindWayOn();
  }
};

class StoreDamage final : public DataDamage {
 public:
  StoreDamage(const TempFolder& folder, Random& random)
      : DataDamage("store.json", folder, random) {}

 private:
  const std::string& AnyProduct() { return AnyOf(Purchases::OnOffer(), random); }

  std::string Mutate() override {
    Json::Array purchases;
    // Two payments that are still unconfirmed, possibly for the same product. The count agrees
    // with them until the damage, which may change either.
    for (const char* transaction : {"test-1", "test-2"}) {
      Json purchase = Json().Set("product", AnyProduct());
      purchases.push_back(purchase.Set("transaction", transaction).Set("confirmed", false));
    }
    return MutateJson(Json().Set("transactionCount", 2).Set("purchases", purchases), random);
  }

  void ReadAndWrite() override {
    StoreLedger ledger = StoreLedger::Read();
    const std::string transaction = ledger.Add(AnyProduct()).transaction;
    // The new entry counts itself, so a second match means that its transaction was already in the
    // file. A damaged count, say 1 instead of 2, could lead to that.
    if (std::ranges::count(ledger.Entries(), transaction, &StoreLedger::Entry::transaction) > 1) {
      throw PlayError("a new payment would be taken for one that is already granted");
    }
  }

  void Play(Player& player) override {
    // The store may turn the product down, and then there is no button to click.
    if (Purchases::Begin(player, AnyProduct())) player.Click("storeBuyButton");
    player.Wait(2);
  }

  void CheckNothingIsLost(const std::string& damaged, bool wasRefused) override {
    CheckStillSaved(folder, record);
    if (wasRefused) CheckKept(folder, damaged);  // It is the only trace of the payments in it.
  }
};

}  // namespace

Tally DamageData(DataFile kind, const TempFolder& folder, Random& random) {
  // StoreLedger::Read takes no path, so the data folder has to be open before a trial starts.
  Clock::SetWallClock(Saves::StartTime());
  DataFolder::Open(folder.Path());
  switch (kind) {
    case DataFile::preferences: return PreferencesDamage(folder, random).Run("preference files");
    case DataFile::codecText: return CodecTextDamage(folder, random).Run("codec texts");
    case DataFile::record: return RecordDamage(folder, random).Run("records");
    case DataFile::services: return ServicesDamage(folder, random).Run("service settings");
    case DataFile::store: return StoreDamage(folder, random).Run("store files");
  }
  // Reached only by a value outside the enumeration; Damage passes 0 to 4.
  return {};
}
