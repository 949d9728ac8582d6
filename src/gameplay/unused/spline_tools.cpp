/*
 * Finds a point along a spline by picking the stretch that `progress` falls in and evaluating its
 * Bezier curve, and smooths a band point by point with the chalk line's own routine.
 */
#include "gameplay/unused/spline_tools.h"

#include <algorithm>

#include "gameplay/chalk/line_drawer2.h"
#include "platform/scene/fields.h"

Vec2 SplineUtils::GetPoint(const ShapeSpline& spline, float progress) {
  const float last = static_cast<float>(spline.size()) - 1;
  const float along = last * progress;
  // With 4 points and progress 0.5, `along` is 1.5: the stretch runs from point 1 to point 2, and
  // the curve is taken at 0.5. At progress 0 both ends are point 0.
  const float next = std::max(std::min(std::ceil(along), last), 0.f);
  const float previous = std::max(next - 1, 0.f);

  const ShapePoint& from = spline.at(static_cast<std::size_t>(previous));
  const ShapePoint& to = spline.at(static_cast<std::size_t>(next));
  return BezierPoint(from.position, from.position + from.rightTangent, to.position + to.leftTangent,
                     to.position, std::min(along - previous, 1.f));
}

void ShapeControllerExtensions::Describe(Fields& fields) {
  fields("shapeController", shapeController)("shapeRenderer", shapeRenderer);
}

void ShapeControllerExtensions::Smoothen() {
  for (int i = 0; i < std::ssize(shapeController->spline); ++i) {
    LineDrawer2::Smoothen(*shapeController, i, shapeController->GetObject());
  }
}
