#pragma once

#include <optional>

#include "platform/core/math.h"

class Transform;

/// Lends a body's transform to the eye between two steps, and takes it back exactly as it was.
/// A position or a rotation that the game sets meanwhile is left standing.
class PoseBlend {
 public:
  void BeginStep(const Transform& transform);
  void EndStep(const Transform& transform);
  /// Shows the pose at `fraction` of the last step.
  void Show(Transform& transform, float fraction);
  void Restore(Transform& transform);
  /// Restores, and shows no blend until another step has begun.
  void Stop(Transform& transform);

  /// The local values that `Restore` would leave.
  Vec2 TruePosition(const Transform& transform) const;
  float TrueRotation(const Transform& transform) const;

 private:
  struct Pose {
    Vec2 position{0};
    float rotation = 0;
    bool operator==(const Pose&) const = default;
  };

  static Pose Read(const Transform& transform);
  static void Write(Transform& transform, Pose pose);

  std::optional<Pose> before;
  Pose after;
  std::optional<Pose> shown;
};
