/*
 * Lists the fields of a spline point and derives smooth tangents from its neighbours.
 */
#include "platform/render/shape_spline.h"

void ShapePoint::Describe(Fields& fields) {
  fields("position", position)("height", height)("tangentMode", tangentMode);
  fields("leftTangent", leftTangent)("rightTangent", rightTangent);
}

Tangents SmoothTangents(Vec3 point, Vec3 previous, Vec3 next, Vec3 forward, float scale) {
  const Vec3 back = DirectionOf(previous - point);
  const Vec3 ahead = DirectionOf(next - point);
  Vec3 normal = forward;
  if (previous != next) {
    const bool nearlyStraight = std::abs(Cross(back, ahead)) < 0.01f;
    if (nearlyStraight) return {back * scale, ahead * scale};
    normal = glm::cross(back, ahead);
  }
  // The sum points into the turn, and crossing it with the normal gives the tangent: coming from
  // the left and leaving upwards, it is the up-right diagonal.
  const Vec3 right = DirectionOf(glm::cross(normal, back + ahead)) * scale;
  return {-right, right};
}
