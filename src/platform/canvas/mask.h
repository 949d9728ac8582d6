#pragma once

#include "platform/render/stencil.h"
#include "platform/scene/fields.h"

/// The graphics under it show only where its own object's graphic is not transparent. Only the
/// nearest mask above a graphic counts.
class Mask final : public Component {
 public:
  void Describe(Fields& fields) override { fields("showGraphic", showGraphic); }

  /// How a graphic on or under this object draws.
  Stencil StencilFor(const SceneObject& object) const;

 private:
  void OnCreate() override;

  bool showGraphic = true;
  std::uint8_t mark = 1;
};

/// The graphics on and under it show, and take presses, only inside its upright rectangle.
/// It costs less than a `Mask`.
class RectClip final : public Component {};
