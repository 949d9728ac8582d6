#pragma once

#include <optional>

#include "platform/physics/internal/pose_blend.h"
#include "platform/scene/fields.h"

enum class BodyType {
  dynamic,    ///< Falls, and is pushed by what it meets.
  kinematic,  ///< Goes only where it is told, and pushes dynamic bodies out of its way.
  fixed,      ///< Stands still. Content calls it "static".
};
constexpr auto EnumNames(BodyType) { return Names("dynamic", "kinematic", "static"); }

/// The motions that a body may not make. Each member is the sum of the bits of x, y and rotation.
enum class Constraints {
  none,
  freezeX,
  freezeY,
  freezePosition,
  freezeRotation,
  freezeXAndRotation,
  freezeYAndRotation,
  freezeAll,
};
constexpr auto EnumNames(Constraints) {
  return Names("none", "freezeX", "freezeY", "freezePosition", "freezeRotation",
               "freezeXAndRotation", "freezeYAndRotation", "freezeAll");
}

/// Moves its object, with the colliders on and under it, as one solid thing.
///
/// Between steps, the transform of a moving body shows a blend of its last two poses, so that it
/// and whatever follows it are drawn smoothly. Setting the transform puts the body there.
class RigidBody final : public Component {
 public:
  void Describe(Fields& fields) override;

  BodyType Type() const { return type; }
  /// A body that turns static loses its motion.
  void SetType(BodyType value);
  void SetConstraints(Constraints value) { constraints = value; }

  /// The simulation's own pose, in the world.
  Vec2 Position() const;
  float Rotation() const;
  /// Puts it there at once, whatever is in the way.
  void SetPosition(Vec2 value);

  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 value) { velocity = value; }
  /// Slows it to that speed, if it is faster.
  void LimitSpeed(float maxSpeed);
  /// Degrees a second, counter-clockwise.
  float AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(float value) { angularVelocity = value; }

  /// Pushes throughout the next step.
  void AddForce(Vec2 value) { force += value; }
  void AddImpulse(Vec2 impulse);

  /// Takes it there in the next step, in place of its own motion. A kinematic body arrives. A
  /// dynamic one stops at solid things and slides along them, without pushing them away.
  void MovePosition(Vec2 target) { positionTarget = target; }
  /// Turns it to that angle in the next step, by the shorter way.
  void MoveRotation(float degrees) { rotationTarget = degrees; }
  /// How far it could go on the straight way to `target` before it met something solid.
  Vec2 LastFreePointTowards(Vec2 target) const;
  /// Whether it could turn between those angles without meeting something solid. What it overlaps
  /// at the first does not count.
  bool CanTurn(float from, float to) const;

  float mass = 1;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  /// Every body is kept from passing through static and kinematic ones; a bullet, through all.
  bool bullet = false;

 private:
  friend class BodyMirror;
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;

  BodyType type = BodyType::dynamic;
  Constraints constraints = Constraints::none;
  Vec2 velocity{0};
  float angularVelocity = 0;
  Vec2 force{0};
  std::optional<Vec2> positionTarget;
  std::optional<float> rotationTarget;
  PoseBlend blend;
};
