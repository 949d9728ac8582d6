#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// Where an object stands. The game is flat: z positions and scales, and angles about x and y, are
/// kept for whoever reads them but change nothing. Angles are degrees, counter-clockwise. The
/// setters that take a `Vec2` keep z.
class Transform : public Component {
 public:
  /// Null at the top of the scene.
  Transform* Parent() const;

  virtual Vec3 LocalPosition() const { return position; }
  virtual void SetLocalPosition(Vec3 value);
  void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, position.z)); }

  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value);

  /// Each from 0 up to 360.
  Vec3 LocalEulerAngles() const { return angles; }
  void SetLocalEulerAngles(Vec3 value);
  /// The angle about z.
  float LocalRotation() const { return angles.z; }
  void SetLocalRotation(float degrees) { SetLocalEulerAngles({angles.x, angles.y, degrees}); }

  Vec3 Position() const;
  void SetPosition(Vec3 value);
  void SetPosition(Vec2 value);

  Vec3 EulerAngles() const { return {angles.x, angles.y, Rotation()}; }
  void SetEulerAngles(Vec3 value);
  float Rotation() const;
  void SetRotation(float degrees) { SetEulerAngles({angles.x, angles.y, degrees}); }

  /// The product of the scales down to this one.
  Vec2 WorldScale() const;

  /// The unit vector of its x axis, in the world.
  Vec2 Right() const;
  /// Turns its x axis along `direction`; a zero one changes nothing.
  void SetRight(Vec2 direction);

  const Affine& LocalToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
  Vec2 TransformVector(Vec2 local) const { return LocalToWorld().Vector(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

  /// Differs from its last value whenever the place in the world, or a rectangle's size, may have.
  std::uint32_t Version() const {
    if (stale) LocalToWorld();
    return version;
  }

  /// For the engine: something that the place of this transform depends on has changed.
  void Invalidate();

  /// For the engine: takes over the local values of a transform of the same kind.
  virtual void CopyFrom(const Transform& source);

 private:
  Vec3 position{0};
  Vec3 angles{0};
  Vec3 scale{1};
  mutable Affine localToWorld;
  mutable bool stale = true;
  std::uint32_t version = 1;
};
