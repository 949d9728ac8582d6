#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

class SpriteRenderer;

/// Shows a pie-shaped part of its object's sprite.
class RadialFIll final : public Component {
 public:
  void Describe(Fields& fields) override;

  float fillAmount() const { return _fillAmount; }
  /// 1 shows the whole disc, 0 nothing.
  void SetFillAmount(float value);

 private:
  MaterialProperties _mpb;
  Ref<SpriteRenderer> _renderer;
  float _fillAmount = 5;
};
