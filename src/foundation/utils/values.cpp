/*
 * Does the arithmetic for replacing components, mapping ranges, turning angles and simple plane
 * geometry. The mapping variants all build on Map, and the clamped ones limit its result
 * afterwards. Rotation goes through a unit vector made from the angle, and both angle clamps share
 * TurnInto with a different lower end.
 */
#include "foundation/utils/values.h"

#include <algorithm>

namespace Utils {
namespace {

// Unlike std::clamp, this has an answer for bounds in the wrong order.
float ClampLowFirst(float value, float min, float max) {
  // The lower bound is tested first, so with bounds 10 and 0 a value of 5 gives 10 and 12 gives 0.
  return value < min ? min : std::min(value, max);
}

// Brings an angle into the 360 degrees above min. With min 0, -90 gives 270 and 725 gives 5; with
// min -180, 270 gives -90.
float TurnInto(float angle, float min) {
  const float max = min + 360;
  if (angle >= min && angle <= max) return angle;
  const float rest = std::fmod(angle, 360.f);
  // Adding 0 turns a negative zero, as fmod gives for -360, into a plain one.
  if (angle < min) return rest < min ? rest + 360 : rest + 0.f;
  if (rest > max) return rest - 360;
  // Whole turns from above land on the upper end, so with min 0 an angle of 720 gives 360, while
  // -360 gives 0.
  return rest == min ? max : rest;
}

}  // namespace

// All three angles are wrapped, including those that were not replaced.
Rotation Set(Rotation c, Axes with) {
  const Vec3 angles = Set(c.eulerAngles, with);
  return {{WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)}};
}

// Values outside the base range run on past the target: 15 in 0 to 10 over 100 to 200 gives 250.
// The base range must not be empty, as its length is the divisor.
float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
  return (baseCurrent - baseMin) / (baseMax - baseMin) * (targetMax - targetMin) + targetMin;
}

float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin,
                 float targetMax) {
  const float mapped = Map(baseCurrent, baseMin, baseMax, targetMin, targetMax);
  return ClampLowFirst(mapped, targetMin, targetMax);
}

float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                 float targetMax) {
  // The position is flipped within 0 to 1 before mapping: 2 in 0 to 10 over 0 to 100 becomes 0.2,
  // then 0.8, then 80.
  return Map(1 - Map(baseCurrent, baseMin, baseMax, 0, 1), 0, 1, targetMin, targetMax);
}

float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                        float targetMax) {
  const float mapped = MapInverse(baseCurrent, baseMin, baseMax, targetMin, targetMax);
  return ClampLowFirst(mapped, targetMin, targetMax);
}

Vec2 Rotate(Vec2 v, float degrees) {
  const Vec2 turn = DegreeToVector2(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vec2 RotateAroundPivot(Vec2 aPoint, Vec2 aPivot, float aDegree) {
  return aPivot + Rotate(aPoint - aPivot, aDegree);
}

float GetAngle(Vec2 direction) { return std::atan2(direction.y, direction.x) * degreesPerRadian; }

Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

Vec2 DegreeToVector2(float degree) { return RadianToVector2(degree * radiansPerDegree); }

float ClampAngle0360(float angle) { return TurnInto(angle, 0); }

float ClampAngle_180(float angle) { return TurnInto(angle, -180); }

bool IsPointInEllipse(Vec2 point, Vec2 ellipseCenter, Vec2 ellipseSize) {
  // Dividing by the semi-axes makes the ellipse a unit circle, so the squared length can be
  // compared with 1 without a root.
  const Vec2 scaled = (point - ellipseCenter) / ellipseSize;
  return glm::dot(scaled, scaled) <= 1;
}

Vec2 GetClosestPointOnLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
  const Vec2 direction = DirectionOf(lineEnd - lineStart);
  const float along = glm::dot(point - lineStart, direction);
  // The clamp keeps the projection on the segment: from (0, 0) to (10, 0), the point (12, 3)
  // projects to 12 and gives (10, 0).
  return lineStart + direction * std::clamp(along, 0.f, glm::distance(lineStart, lineEnd));
}

}  // namespace Utils
