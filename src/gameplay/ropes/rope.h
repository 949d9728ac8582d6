#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class BoxCollider;
class RopeHole;
class RopeTip;
class SpriteRenderer;

/// Two tips, which it keeps pointing at each other.
class Rope final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Puts each tip at the hole that it starts in. For tools that edit levels.
  void SnapTips();

 private:
  void OnLateFrame() override;

  Ref<RopeHole> hole1, hole2;
  Ref<RopeTip> tip1, tip2;
};

/// Stretches the band from one tip to the other.
class RopeBody final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  Ref<Transform> tip1, tip2;
  Ref<SpriteRenderer> body;  // Its pivot is at its start.
};

/// Keeps its object, a shadow, beside the band and as large.
class RopeBodySHadow final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  Ref<SpriteRenderer> sr, bodySR;
  Vec2 offset{0};
};

/// Keeps a round-ended box over the band on its object, with the ends centred on the tips.
class RopeBodyCollider final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  Ref<SpriteRenderer> bodySR;
  Ref<BoxCollider> box;
};
