/*
 * Grows a stroke point by point on several splines at once and keeps track of the ink left. Init
 * sets the ink, ResetLine lays the first point, Draw extends the line and EndDrawing bakes its
 * collider. The first spline is the one measured, and the others receive the same points.
 */
#include "gameplay/chalk/line_drawer2.h"

#include "foundation/utils/physics.h"
#include "gameplay/chalk/ink.h"
#include "gameplay/chalk/line_collider.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/gizmos.h"
#include "platform/render/shape_controller.h"
#include "platform/scene/fields.h"

namespace {

constexpr float tangentShare = 0.33f;  // Of the way to the nearer neighbour.
constexpr int blockerLayer = 10;

Vec3 ForwardOf(const SceneObject& object) {
  // Built from pitch and yaw alone, as roll does not turn the forward axis. No rotation gives (0,
  // 0, 1).
  const Vec3 tilt = object.GetTransform().EulerAngles() * radiansPerDegree;
  return {std::cos(tilt.x) * std::sin(tilt.y), -std::sin(tilt.x),
          std::cos(tilt.x) * std::cos(tilt.y)};
}

}  // namespace

void LineDrawer2::Describe(Fields& fields) {
  fields("minDistance", minDistance)("maxLength", maxLength)("smoothness", smoothness);
  fields("heigth", heigth)("shapeControllers", shapeControllers)("lineCollider", lineCollider);
}

void LineDrawer2::Init(float ink) { maxLength = inkLeft = ink; }

void LineDrawer2::ResetLine(Vec2 point) {
  for (const Ref<ShapeController>& controller : shapeControllers) controller->spline.clear();
  lineCollider->Clear();
  // A single point has no length, so this also refills the ink to maxLength.
  AddPoint(point);
  isMaxLengthReached = false;
}

void LineDrawer2::Draw(Vec2 point) {
  if (isMaxLengthReached) return;
  // Needs a point to start from, so ResetLine or BeginDrawing must have run first.
  const Vec2 last = shapeControllers.front()->spline.back().position;
  // With 2 units left, a step from (0, 0) towards (3, 0) ends at (2, 0) and uses up the ink. A
  // step within minDistance adds nothing.
  const std::optional<InkStep> step = StepTowards(last, point, minDistance, inkLeft);
  if (!step) return;

  isMaxLengthReached = step->usesUpInk;
  AddPoint(step->point);
  GetObject().SetActive(true);
  // Raised last, so a listener that calls EndDrawing bakes a stroke that already has its final
  // point.
  if (step->usesUpInk) OnMaxLengthReached.Raise();
}

void LineDrawer2::EndDrawing() {
  GetObject().SetActive(true);  // A dot has not been shown yet.
  lineCollider->SetCollider();
}

void LineDrawer2::AddPoint(Vec2 point) {
  for (const Ref<ShapeController>& controller : shapeControllers) {
    const int index = static_cast<int>(controller->spline.size());
    controller->spline.push_back({.position = Vec3(point, 0), .height = heigth});
    Smoothen(*controller, index, GetObject());
    // The former last point now has a neighbour on both sides, so its tangents are worked out
    // again.
    if (index > 0) Smoothen(*controller, index - 1, GetObject());
  }
  // Measured afresh along the straight lines between points, not along the smoothed curve.
  inkLeft = maxLength - GetLength();
}

float LineDrawer2::GetLength() const {
  return LengthThrough(shapeControllers.front()->spline,
                       [](const ShapePoint& point) { return point.position; });
}

void LineDrawer2::Smoothen(ShapeController& controller, int pointIndex, const SceneObject& object) {
  ShapePoint& point = controller.spline.at(pointIndex);
  const Vec3 previous = controller.spline[GetPreviousPointIndex(pointIndex, controller)].position;
  const Vec3 next = controller.spline[GetNextPointIndex(pointIndex, controller)].position;
  // An end point counts as its own neighbour, so this is 0 there and its tangents have no length.
  // With neighbours 1 and 0.5 away, the tangent length is 0.33 * 0.5 = 0.165.
  const float nearer =
      std::min(glm::distance(previous, point.position), glm::distance(next, point.position));

  const Tangents tangents =
      SmoothTangents(point.position, previous, next, ForwardOf(object), tangentShare * nearer);
  point.tangentMode = TangentMode::continuous;
  point.leftTangent = tangents.left;
  point.rightTangent = tangents.right;
}

int LineDrawer2::GetNextPointIndex(int index, const ShapeController& controller) {
  // Of four points, index 2 gives 3, and index 3 gives itself.
  return index + 1 < std::ssize(controller.spline) ? index + 1 : index;
}

int LineDrawer2::GetPreviousPointIndex(int index, const ShapeController&) {
  return std::max(index - 1, 0);
}

void LineDrawer2::OnDrawGizmos() {
  Vec2 marker = Input::PointerWorldPosition();
  for (const Collider* collider : Physics::OverlapPoint(marker, 1u << blockerLayer)) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
      marker = Utils::GetClosestPointOnBounds(*box, marker, 1);
      // Only the first box found moves the marker.
      break;
    }
  }
  Gizmos::DrawWireCircle(marker, 1);
}
