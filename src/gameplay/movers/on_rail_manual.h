#pragma once

#include "gameplay/movers/guided_mover.h"

class SpriteRenderer;

/// Drags a body along a straight rail, which runs along this object's x axis, with a gear that
/// rides the rail. It stops at solid things and at the rail's ends.
class OnRailManual final : public GuidedMover {
 public:
  void Describe(Fields& fields) override;

  Vec2 GetClosestPointOnRail(Vec2 pos) const;
  /// The rail's ends, in the world.
  Vec3 GetLeftCenter() const { return End(-1); }
  Vec3 GetRightCenter() const { return End(1); }
  /// The same along the rail sprite's own x axis.
  float xMin() const;
  float xMax() const;

 private:
  void Loosen() override;
  Vec2 Guide(Vec2 target) const override;
  void OnLateFrame() override;
  Vec3 End(float side) const;

  float startPosition = 0;   // A note for the designer.
  float width = 8;           // The rail's length in world units, before `cornerOffset`.
  float cornerOffset = 0;    // From each end inward.
  Vec2 contentPosOffset{0};  // From the gear to the body, in the body's axes.
  Ref<SpriteRenderer> rail;
  Ref<Transform> gear;
};
