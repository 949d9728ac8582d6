#pragma once

#include <optional>

#include "platform/core/math.h"

/// Vectors, colours, numbers and angles. Angles are degrees unless named otherwise.
namespace Utils {

/// The components that `Set` replaces: `Utils::Set(position, {.y = 0})`.
struct Axes {
  std::optional<float> x, y, z;
};
struct Channels {
  std::optional<float> r, g, b, a;
};

/// A rotation, as a transform keeps it: Euler angles from 0 up to 360.
struct Rotation {
  Vec3 eulerAngles{0};
};

inline Vec2 Set(Vec2 c, Axes with = {}) { return {with.x.value_or(c.x), with.y.value_or(c.y)}; }
inline Vec3 Set(Vec3 c, Axes with = {}) { return {Set(Vec2(c), with), with.z.value_or(c.z)}; }
inline Color Set(Color c, Channels with = {}) {
  return {with.r.value_or(c.r), with.g.value_or(c.g), with.b.value_or(c.b), with.a.value_or(c.a)};
}
Rotation Set(Rotation c, Axes with = {});

/// Where `baseCurrent` lands when the base range is laid over the target range.
float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
/// The same, with `baseMin` landing on `targetMax`.
float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                        float targetMax);

/// Counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);
Vec2 RotateAroundPivot(Vec2 aPoint, Vec2 aPivot, float aDegree);
/// From -180 to 180.
float GetAngle(Vec2 direction);
Vec2 RadianToVector2(float radian);
Vec2 DegreeToVector2(float degree);

/// The same angle from 0 to 360, or from -180 to 180. Both ends are kept.
float ClampAngle0360(float angle);
float ClampAngle_180(float angle);

/// The depth equals the height.
inline Vec3 ToVector3WithDepth(Vec2 v) { return {v, v.y}; }
/// `ellipseSize` holds the semi-axes. The boundary counts as inside.
bool IsPointInEllipse(Vec2 point, Vec2 ellipseCenter, Vec2 ellipseSize);
/// The point of the segment nearest to `point`.
Vec2 GetClosestPointOnLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd);

}  // namespace Utils
