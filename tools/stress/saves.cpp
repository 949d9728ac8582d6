/*
 * Builds the files of a data folder and reads them back, without a running game. Record makes a
 * plain player record, RandomRecord varies one, and PreferencesWith encodes it under the key where
 * RecordTextIn later finds it. Times in a record are set relative to StartTime, which SettingsFor
 * also hands to the game as its clock. RandomServices writes the settings of the simulated
 * services.
 */
#include "saves.h"

#include <fmt/format.h>

#include "data/economy/rules.h"
#include "foundation/save/serialization.h"
#include "platform/core/files.h"

namespace {

using std::chrono::seconds;

Json Lives(int lives, seconds since) {
  return Json()
      .Set("lifes", lives)
      .Set("lastLifeCalculateTime", FormatIso8601(Saves::StartTime() - since));
}

// With zero left, the end falls exactly on StartTime, so infinite life is already over when the
// game begins.
Json InfiniteLife(seconds left) {
  return Json()
      .Set("infiniteBoostersUntil", FormatIso8601(Saves::StartTime() + left))
      .Set("infinityLifeLastValue", left.count());
}

Json RandomRemoteConfig(Random& random) {
  Json rules;
  rules.Set("enabled", true).Set("show_after_first_interstitial", random.Value() < 0.5f);
  rules.Set("frequency", random.Range(0, 3));
  Json config;
  // Stored as JSON text inside a string, like the other values of this config, not as a nested
  // object.
  config.Set("remove_ads_popup_rules", rules.Dump());
  config.Set("rate_us_show_level", AnyOf({"[]", "[1,2,3,4,5,6,8,12,16,20,25,31]"}, random));
  config.Set("interstitial_show_first_level", AnyOf({"1", "15"}, random));
  config.Set("interstitial_show_per_level", AnyOf({"0", "1", "1", "2"}, random));
  return config.Set("show_remove_ads_iap", AnyOf({"true", "true", "false"}, random));
}

}  // namespace

Instant Saves::StartTime() { return *ParseIso8601("2026-03-11T12:00:00Z"); }

Player::Settings Saves::SettingsFor(const std::filesystem::path& dataFolder, std::uint64_t seed) {
  return {.dataFolder = dataFolder, .seed = seed, .now = StartTime()};
}

Json Saves::Record(int level, int gold) {
  Json::Array flags;
  Json stock;
  for (const auto& [booster, unlockLevel] : Rules::general.boosterUnlockLevels) {
    // Each booster is flagged as unlocked whatever the level, and its stock starts at 0 so that
    // later grants can be counted.
    flags.emplace_back(fmt::format("BoosterUnlocked_{}", NameOf(booster)));
    stock.Set(NameOf(booster), 0);
  }
  return Json::Members{{"lifeData", Lives(Rules::GameEconomy::MaxLifes(), {})},
                       {"infiniteLifeData", InfiniteLife({})},
                       {"flags", flags},
                       {"gold", gold},
                       {"boostersOwned", stock},
                       {"Level", level},
                       {"removedAds", false}};
}

Json Saves::RandomRecord(Random& random) {
  constexpr int last = Rules::General::maxLevel;
  // The first levels teach and unlock, and the last end the game, so both get more than their
  // share.
  const int level =
      AnyOf({random.Range(1, 14), random.Range(1, 50), random.Range(last - 2, last + 2),
             random.Range(1, last), random.Range(1, last), random.Range(1, last),
             random.Range(1, last), random.Range(1, last)},
            random);
  Json record = Record(level, AnyOf({0, 100, 2250, 2500, 2501, 9000, 500'000}, random));
  const int lives = AnyOf({0, 1, 2, 5, 5}, random);
  record.Set("lifeData", Lives(lives, seconds(random.Range(0, 1800))));
  record.Set("infiniteLifeData", InfiniteLife(seconds(AnyOf({0, 0, 0, 20, 7200}, random))));
  // Find succeeds because Record has just set this member.
  for (auto& [name, amount] : record.Find("boostersOwned")->AsObject()) {
    amount = AnyOf({0, 1, 9}, random);
  }
  if (random.Value() < 0.3f) record.Erase("flags");
  return record.Set("removedAds", random.Value() < 0.2f);
}

Json Saves::RandomServices(Random& random, float trouble) {
  Json services;
  for (const char* name :
       {"mediation", "adNetwork", "analytics", "crashReports", "attribution", "social",
        "remoteFetch", "notifications", "messaging", "consent", "store"}) {
    // Starts as an empty object, so a service that draws no mode or delay is still written as an
    // object.
    Json service = Json::Members{};
    // With a trouble of 0.2, a service gets a mode in 20% of cases and, drawn separately, a delay
    // in 20%; the store declines payments in 10%.
    if (random.Value() < trouble) service.Set("mode", AnyOf({"empty", "fails", "throws"}, random));
    if (random.Value() < trouble) service.Set("delay", AnyOf({0, 2, 6, 20}, random));
    services.Set(name, service);
  }
  // These lookups rely on the names in the list above; a service removed there must go here too.
  services.Find("mediation")->Set("bannerRefresh", AnyOf({0, 5}, random));
  services.Find("consent")->Set("region", AnyOf({"other", "other", "eea"}, random));
  services.Find("store")->Set("currency", AnyOf({"USD", "EUR", "RUB", "JPY", "THB"}, random));
  services.Find("store")->Set("declinesPayments", random.Value() < trouble / 2);
  if (random.Value() < 0.7f) services.Set("remoteConfig", RandomRemoteConfig(random));
  return services;
}

std::string Saves::Encode(std::string_view json) {
  return SaveCodec<Tarsk::TarskLibs::Utils::Crypto>::CompressAndEncryptData(json);
}

std::string Saves::Decode(std::string_view text) {
  using namespace Tarsk::TarskLibs::Utils;
  // Undoes Encode in reverse order: decrypt first, then decompress.
  return GZip::DecompressData(Crypto::Decrypt(text));
}

std::string Saves::RecordTextIn(const std::filesystem::path& folder) {
  // The text stays encoded, which is enough for comparing digests of two records.
  return Json::Parse(ReadFile(folder / "prefs.json")).At(recordKey).AsString();
}

Json Saves::PreferencesWith(const Json& record) {
  return Json().Set(recordKey, Encode(record.Dump()));
}

Saves::Files Saves::ReadFolder(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    // Subfolders are not entered. Temporary files are kept, since SuddenDeath looks for them to
    // count saves that were cut short.
    if (entry.is_regular_file() && name != "services.log") files[name] = ReadFile(entry.path());
  }
  return files;
}
