/*
 * Keeps the one current player record and converts it to and from JSON. The record sits in static
 * storage and is filled by the first cur() or by Init, which also hooks the infinite-life
 * countdown to the one-second tick. The setters for gold, level and removed ads store the value
 * and then raise their event, so listeners read the new one. SetBoosterAmount raises none and
 * leaves that to AddBoosterAmount.
 */
#include "data/player/user.h"

#include <algorithm>

#include "data/economy/rules.h"
#include "data/time_manager.h"
#include "foundation/save/json_mapping.h"
#include "foundation/utils/collections.h"
#include "platform/core/immortal.h"

namespace {

std::optional<User>& Current() { return Immortal<std::optional<User>>(); }

auto FindStock(auto& stock, Booster booster) {
  return std::ranges::find(stock, booster, &std::pair<Booster, SafeInt>::first);
}

Booster BoosterNamed(const std::string& name) {
  const int index = Utils::IndexOfItem(EnumNames(Booster{}), name);
  if (index < 0) throw JsonError("there is no booster \"" + name + "\"");
  // The index doubles as the enum value, because EnumNames lists the names in enum order.
  return static_cast<Booster>(index);
}

}  // namespace

User& User::cur() {
  if (!Current()) Current() = LoadUser();
  return *Current();
}

void User::Init() {
  if (std::exchange(isInitialized, true)) return;
  // cur() may have loaded a record already; its contents are replaced here.
  Current() = LoadUser();
  TimeManager::OneSecond().AddListener(&DecreaseDurations);
}

void User::DecreaseDurations() { cur().infiniteLifeData.DecreaseInfiniteLifeDurationsOneSecond(); }

void User::SetGold(int value) {
  goldSafe = value;
  OnGoldChanged.Raise();
}

void User::SetLevel(int value) {
  levelSafe = value;
  OnLevelChanged.Raise();
}

// Level is the next one to play, so 250 is still open and 251 means the game is done.
bool User::isGameCompleted() const { return Level() > Rules::General::maxLevel; }

void User::SetRemovedAds(bool value) {
  removedAdsSafe = value;
  OnRemovedAdsChanged.Raise();
}

int User::GetBoosterAmount(Booster booster) const {
  const auto stock = FindStock(boostersOwnedSafe, booster);
  return stock == boostersOwnedSafe.end() ? 0 : int{stock->second};
}

void User::AddBoosterAmount(Booster booster, int amount) {
  // With 3 in stock, an amount of -1 stores 2; a booster with no entry counts as 0.
  SetBoosterAmount(booster, SafeInt(GetBoosterAmount(booster)) + SafeInt(amount));
  cur().onBoostersChanged.Raise();
}

void User::SetBoosterAmount(Booster booster, int value) {
  const auto stock = FindStock(boostersOwnedSafe, booster);
  if (stock == boostersOwnedSafe.end()) {
    // A new entry goes to the end, so the order of the existing ones is kept for saving.
    boostersOwnedSafe.emplace_back(booster, value);
  } else {
    stock->second = value;
  }
}

bool User::HasFlag(std::string_view flag) const { return Utils::ContainsItem(flags, flag); }

Json User::ToJson() const {
  Json::Members boostersOwned;
  for (const auto& [booster, amount] : boostersOwnedSafe) {
    boostersOwned.emplace_back(NameOf(booster), int{amount});
  }
  return Json::Members{{"lifeData", lifeData.ToJson()},
                       {"infiniteLifeData", infiniteLifeData.ToJson()},
                       {"flags", Json::Array(flags.begin(), flags.end())},
                       {"gold", Gold()},
                       {"boostersOwned", std::move(boostersOwned)},
                       {"Level", Level()},
                       {"removedAds", RemovedAds()}};
}

void User::Populate(const Json& json) {
  using JsonMapping::FindMember;
  JsonMapping::FillMember(json, "lifeData", lifeData);
  JsonMapping::FillMember(json, "infiniteLifeData", infiniteLifeData);
  if (const Json* savedFlags = FindMember(json, "flags")) {
    for (const Json& flag : savedFlags->AsArray()) {
      if (!flag.IsNull()) flags.push_back(flag.AsString());
    }
  }
  // Writes the field directly, so loading raises no gold event; the level below goes through
  // SetLevel and does raise OnLevelChanged.
  if (const Json* gold = FindMember(json, "gold")) goldSafe = gold->AsInt();
  if (const Json* boostersOwned = FindMember(json, "boostersOwned")) {
    // The default list holds three zero entries; clearing it lets the saved list set the order and
    // drops boosters that it lacks.
    boostersOwnedSafe.clear();
    for (const auto& [name, amount] : boostersOwned->AsObject()) {
      SetBoosterAmount(BoosterNamed(name), amount.IsNull() ? 0 : amount.AsInt());
    }
  }
  // A saved level of 0 or less becomes 1, the lowest level.
  if (const Json* level = FindMember(json, "Level")) SetLevel(std::max(level->AsInt(), 1));
  if (const Json* removedAds = FindMember(json, "removedAds"))
    removedAdsSafe = removedAds->AsBool();
}
