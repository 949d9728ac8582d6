/*
 * Gathers the state of the running game into one JSON object and works out where to press a
 * dispenser. Global figures are read directly, while lists of components go through EachVisible,
 * which drops what cannot be seen and lets a function describe the rest. Dispensers are given by
 * their press point, baskets by their own position.
 */
#include "playtest/game_state.h"

#include "data/player/user.h"
#include "gameplay/balls/ball.h"
#include "gameplay/baskets/basket.h"
#include "gameplay/dispensers/dispenser_base.h"
#include "gameplay/level/gameplay_manager.h"
#include "gameplay/relays/collider_button.h"
#include "platform/scene/scenes.h"
#include "platform/text/text.h"
#include "playtest/sight.h"
#include "ui/popups/popup.h"

namespace {

/// What `describe` makes of each visible `T`.
template <class T, class Describe>
Json EachVisible(Describe describe) {
  Json::Array list;
  for (const Ref<T>& component : Scenes::FindAll<T>()) {
    if (Sight::IsVisible(component->GetObject())) list.emplace_back(describe(*component));
  }
  return list;
}

Json NameOfObject(const Component& component) { return component.GetObject().Name(); }

Json At(Vec2 point) {
  // Keeps three decimals: 1.23456 becomes 1.235.
  const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
  return Json().Set("x", rounded(point.x)).Set("y", rounded(point.y));
}

}  // namespace

Vec2 PressPointOf(const DispenserBase& dispenser) {
  for (const auto& button : Scenes::FindAll<ColliderButton>()) {
    // The owner is sought up through the button's parents and compared by address, so another
    // dispenser's button does not count.
    if (button->GetObject().GetComponentInParents<DispenserBase>().Get() == &dispenser) {
      return Sight::Middle(button->GetObject());
    }
  }
  // Without a button of its own, the dispenser's position has to do.
  return dispenser.GetTransform().Position();
}

Json GameState() {
  Json state;
  state.Set("scene", Scenes::ActiveName());
  state.Set("user", User::cur().ToJson());
  state.Set("openPopupCount", GameplayManager::openPopupCount);
  state.Set("popups", EachVisible<Popup>(NameOfObject));
  state.Set("buttons", EachVisible<ButtonBase>(NameOfObject));
  state.Set("texts", EachVisible<Text>([](const Text& text) { return text.GetText(); }));
  // Counts all balls found, with no test for visibility, unlike the lists.
  state.Set("balls", Scenes::FindAll<Ball>().size());
  state.Set("dispensers", EachVisible<DispenserBase>([](const DispenserBase& dispenser) {
              return At(PressPointOf(dispenser)).Set("balls", dispenser.BallCount());
            }));
  state.Set("baskets", EachVisible<Basket>([](const Basket& basket) {
              return At(basket.GetTransform().Position()).Set("closed", basket.isClosed);
            }));
  return state;
}
