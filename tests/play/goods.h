#pragma once

#include <algorithm>
#include <array>

#include "data/player/user.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"

/// Coins, extra balls, tube enlargers, new blocks and hours of infinite life.
using Goods = std::array<int, 5>;

inline Goods Owned() {
  User& user = User::cur();
  const Duration left = std::max(user.infiniteLifeData.GetInfiniteLifeDuration(), Duration::zero());
  const auto hours = std::chrono::round<std::chrono::hours>(left);
  return {user.Gold(), user.GetBoosterAmount(Booster::extraBall),
          user.GetBoosterAmount(Booster::tubeEnlarger), user.GetBoosterAmount(Booster::newBlock),
          static_cast<int>(hours.count())};
}

inline Goods GainedSince(const Goods& before) {
  Goods gained = Owned();
  std::ranges::transform(gained, before, gained.begin(), std::minus());
  return gained;
}

/// The number that the card shows for that item, or 0 if it has none.
inline int AmountShown(const SceneObject& card, std::string_view item) {
  const Ref<SceneObject> holder = card.FindDescendant(item);
  if (!holder) return 0;
  const Ref<SceneObject> label = holder->FindDescendant("Amount");
  const std::string& text = (label ? label : holder)->GetComponent<Text>()->PlainText();
  return std::stoi(text.substr(text.starts_with('x')));
}

/// What the card of a pack or a bundle says that it holds.
inline Goods Promised(const SceneObject& card) {
  const char* coins = card.FindDescendant("Coins") ? "Coins" : "Amount";
  return {AmountShown(card, coins), AmountShown(card, "ExtraBalls"),
          AmountShown(card, "TubeEnlargers"), AmountShown(card, "NewBlocks"),
          AmountShown(card, "Lives")};
}
