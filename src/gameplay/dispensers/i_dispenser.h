#pragma once

#include "platform/core/event.h"
#include "platform/scene/transform.h"

/// What single and double dispensers have in common.
class IDispenser {
 public:
  /// Balls left, or pairs in a double dispenser.
  virtual int BallCount() const = 0;
  /// Raised with the previous count and the new one.
  virtual Event<int, int>& OnBallAmountChanged() = 0;
  virtual void IncreaseBall(int amount) = 0;
  /// Where flying extra balls land, in the world.
  virtual Vec2 GetExtraBallTargetPos() const = 0;
  virtual ::Transform& Transform() const = 0;

 protected:
  ~IDispenser() = default;
};
