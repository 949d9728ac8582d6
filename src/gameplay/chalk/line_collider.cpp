/*
 * Bakes the drawn band into polygon outlines and swaps the first and last of them for circles
 * placed on the spline's end points. Clear undoes both.
 */
#include "gameplay/chalk/line_collider.h"

#include "platform/physics/collider.h"
#include "platform/render/shape_baker.h"
#include "platform/render/shape_controller.h"
#include "platform/scene/fields.h"

namespace {

void PutCap(CircleCollider& cap, const ShapePoint& end) {
  // The spline point serves as a world position, so the band's local and world coordinates must
  // agree.
  cap.GetTransform().SetPosition(end.position);
  cap.SetEnabled(true);
}

}  // namespace

void LineCollider::Describe(Fields& fields) {
  fields("polygonCollider", polygonCollider)("targetShape", targetShape);
  fields("circleColliderStart", circleColliderStart)("circleColliderEnd", circleColliderEnd);
}

void LineCollider::SetCollider() {
  std::vector<PolygonCollider::Outline> paths = BakeColliderPaths(*targetShape);
  // Five outlines leave three, and three leave one. With fewer, nothing is dropped and the circles
  // stay as they were.
  if (paths.size() >= 3) {
    paths.pop_back();
    paths.erase(paths.begin());
    PutCap(*circleColliderStart, targetShape->spline.front());
    PutCap(*circleColliderEnd, targetShape->spline.back());
  }
  polygonCollider->SetPaths(std::move(paths));
}

void LineCollider::Clear() {
  polygonCollider->SetPaths({});
  circleColliderStart->SetEnabled(false);
  circleColliderEnd->SetEnabled(false);
}
