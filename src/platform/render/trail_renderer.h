#pragma once

#include <vector>

#include "platform/render/gradient.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

/// Draws a fading ribbon along the way that its object has lately come.
class TrailRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  /// From the head (time 0) to the tail (time 1). In content it is `colorGradient`.
  void SetColorGradient(Gradient value) { colorGradient = std::move(value); }

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  void OnEnable() override;
  void OnLateFrame() override;

  float time = 0.3f;        // How long a point lasts, in seconds.
  float startWidth = 0.5f;  // World units, at the head.
  float endWidth = 0;
  Sprite sprite;  // Its middle column is the cross-section; empty for a flat colour.
  Gradient colorGradient;
  std::vector<Mark> marks;  // Oldest first.
};
