#pragma once

#include "platform/scene/component.h"

class Camera;

/// Widens a level's view when the booster bar would cover its baskets.
class MainCamera final : public Component {
 public:
  void Describe(Fields& fields) override;
  void FitSize();

 private:
  void OnEnable() override;
  void OnFirstFrame() override { FitSize(); }

  Ref<Camera> camera;
  float z = -750;
};
