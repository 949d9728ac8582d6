/*
 * Measures a knotted path in world space and finds points along it by distance. WorldSamples
 * flattens the curves into points with running distances, and reuses them until the transform's
 * version changes or SetKnot resets the stored one. Length and EvaluatePosition both read that
 * list, which always holds at least one sample.
 */
#include "platform/render/spline_path.h"

#include <algorithm>
#include <utility>

#include "platform/render/shape_spline.h"

namespace {

constexpr int samplesPerCurve = 24;

Vec2 Handle(const SplinePath::Knot& knot, Vec2 tangent) {
  return Affine::From(knot.position, knot.rotation, Vec2(1)).Point(tangent);
}

}  // namespace

void SplinePath::Knot::Describe(Fields& fields) {
  fields("position", position)("tangentIn", tangentIn)("tangentOut", tangentOut);
  fields("rotation", rotation);
}

void SplinePath::Describe(Fields& fields) { fields("knots", knots); }

void SplinePath::SetKnot(int index, const Knot& knot) {
  knots.at(index) = knot;
  // This forces new samples only as long as no transform reports version 0.
  sampledVersion = 0;
}

float SplinePath::Length() const { return WorldSamples().back().distance; }

Vec3 SplinePath::EvaluatePosition(float t) const {
  const std::vector<Sample>& line = WorldSamples();
  const float z = GetTransform().Position().z;
  if (line.size() == 1) return {line.front().position, z};
  const float distance = t * line.back().distance;
  // Leaving the last sample out of the search makes it the fallback. With distances 0, 2 and 5, a
  // `t` of 1.2 asks for 6: the share is (6 - 2) / 3, so the last stretch is extended.
  const auto to =
      std::ranges::lower_bound(line.begin() + 1, line.end() - 1, distance, {}, &Sample::distance);
  const Sample& from = to[-1];
  const float share = (distance - from.distance) / (to->distance - from.distance);
  return {glm::mix(from.position, to->position, share), z};
}

const std::vector<SplinePath::Sample>& SplinePath::WorldSamples() const {
  const Transform& transform = GetTransform();
  if (std::exchange(sampledVersion, transform.Version()) == transform.Version()) return samples;

  samples.assign(1, {transform.TransformPoint(knots.empty() ? Vec3(0) : knots[0].position), 0});
  for (std::size_t i = 1; i < knots.size(); ++i) {
    const Knot& from = knots[i - 1];
    const Knot& to = knots[i];
    for (int step = 1; step <= samplesPerCurve; ++step) {
      const Vec2 position = transform.TransformPoint(
          BezierPoint<Vec2>(from.position, Handle(from, from.tangentOut), Handle(to, to.tangentIn),
                            to.position, static_cast<float>(step) / samplesPerCurve));
      const float length = glm::distance(samples.back().position, position);
      // A step that hardly moves is dropped, since two samples at one distance would make
      // EvaluatePosition divide by zero.
      if (length > 0.0001f) samples.push_back({position, samples.back().distance + length});
    }
  }
  return samples;
}
