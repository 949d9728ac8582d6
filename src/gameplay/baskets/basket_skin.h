/*
 * Applies the basket's sprites by itself at the first frame; SetColor is public so that they can
 * be applied again if the colour index changes.
 */
#pragma once

#include <vector>

#include "platform/scene/component.h"

class Basket;
class DispenserColorsSO;
class SpriteRenderer;

/// Dresses a basket in the sprites of its colour.
class BasketSkin final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetColor();

 private:
  void OnFirstFrame() override { SetColor(); }

  std::vector<Ref<SpriteRenderer>> colorGraphics;
  Ref<SpriteRenderer> front;
  Ref<SpriteRenderer> back;
  Ref<Basket> basket;
  Ref<DispenserColorsSO> dispenserColorsSO;
};
