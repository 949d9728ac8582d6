/*
 * Turns an edited spline into a band of points with half-widths, and draws it. GetBand compares
 * the spline with the copy it last built from. When they differ, a creator or FollowSpline refills
 * the band, and the modifiers then change it in the order they were added. ShapeRenderer passes
 * the result to a stroke, point by point.
 */
#include "platform/render/shape_controller.h"

#include <algorithm>

#include "platform/render/stroke.h"

namespace {

constexpr float tolerance = 0.002f;  // How far the band may stray from the true curve.
constexpr float maxStepsPerCurve = 32;

Vec2 Handle(const ShapePoint& point, Vec3 tangent) {
  return point.tangentMode == TangentMode::linear ? point.position : point.position + tangent;
}

/// How many straight pieces follow the curve within the tolerance.
int StepsFor(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const Vec2 chord = DirectionOf(p3 - p0);
  // A bulge of 0.02 gives 1 + 1.5 * sqrt(10), about 5.7, so 5 pieces; a straight curve gets 1.
  const float bulge = std::max(std::abs(Cross(chord, p1 - p0)), std::abs(Cross(chord, p2 - p0)));
  return static_cast<int>(std::fmin(1 + 1.5f * std::sqrt(bulge / tolerance), maxStepsPerCurve));
}

}  // namespace

void ShapeController::Describe(Fields& fields) { fields("spline", spline)("thickness", thickness); }

void ShapeController::SetCreator(std::shared_ptr<const ShapeGeometryCreator> value) {
  creator = std::move(value);
  // An empty optional equals no spline, not even an empty one, so the next GetBand is sure to
  // rebuild.
  bandSpline.reset();
}

void ShapeController::AddModifier(std::shared_ptr<const ShapeGeometryModifier> modifier) {
  modifiers.push_back(std::move(modifier));
  bandSpline.reset();
}

const Band& ShapeController::GetBand() const {
  if (bandSpline == spline) return band;
  band.clear();
  if (creator) {
    band.reserve(std::max(creator->GetVertexArrayCount(*this), 0));
    creator->MakeCreatorJob(*this, band);
  } else {
    FollowSpline();
  }
  for (const auto& modifier : modifiers) modifier->MakeModifierJob(*this, band);
  bandSpline = spline;
  return band;
}

void ShapeController::FollowSpline() const {
  if (spline.empty()) return;
  // Each curve below adds only its later points, so the very first one goes in here. At height 1
  // and thickness 0.6 its half-width is 0.3.
  band.push_back({spline[0].position, spline[0].height * thickness / 2});
  for (std::size_t i = 1; i < spline.size(); ++i) {
    const ShapePoint& from = spline[i - 1];
    const ShapePoint& to = spline[i];
    const Vec2 out = Handle(from, from.rightTangent);
    const Vec2 in = Handle(to, to.leftTangent);
    const int steps = StepsFor(from.position, out, in, to.position);
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      band.push_back({BezierPoint<Vec2>(from.position, out, in, to.position, t),
                      glm::mix(from.height, to.height, t) * thickness / 2});
    }
  }
}

void ShapeRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite)("color", color);
}

void ShapeRenderer::Draw(DrawList& list) {
  const Ref<ShapeController> shape = GetComponent<ShapeController>();
  if (!shape) return;
  Stroke stroke(list, sprite);
  for (const BandPoint& point : shape->GetBand()) {
    stroke.Add({point.position, point.halfWidth, color});
  }
  stroke.Draw();
}
