/*
 * Builds a triangle mesh for a thick line with round ends and soft edges. Add collects points, and
 * Draw then lays cross-sections of five vertices along them, each joined to the one before. The
 * buffers are shared and the constructor clears them, so finish one stroke before starting
 * another.
 */
#include "platform/render/stroke.h"

#include <utility>

#include "platform/core/immortal.h"

namespace {

constexpr int stepsPerQuarter = 5;
constexpr float arcStep = pi / 2 / stepsPerQuarter;
constexpr int sectionVertices = 5;  // The middle, and each edge with its fringe.

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

Stroke::Stroke(DrawList& list, Sprite sprite)
    : list(list), sprite(sprite ? sprite : Sprite::White()), buffers(Immortal<Buffers>()) {
  buffers.points.clear();
  buffers.vertices.clear();
  buffers.indices.clear();
}

void Stroke::Add(const Point& point) {
  std::vector<Point>& points = buffers.points;
  const float leastStep = list.PixelSize() / 2;
  // Points closer than half a pixel to the last one kept are dropped, so Draw never takes a
  // direction between two equal points.
  if (points.empty() || glm::distance(points.back().position, point.position) > leastStep) {
    points.push_back(point);
  }
}

void Stroke::Draw() {
  const std::vector<Point>& points = buffers.points;
  if (points.empty()) return;
  const auto directionAfter = [&](std::size_t i) {
    return DirectionOf(points[i + 1].position - points[i].position);
  };
  // A single point has no direction, so any will do: its two round ends make a dot.
  Vec2 direction = points.size() > 1 ? directionAfter(0) : Vec2(1, 0);
  AddEnd(points.front(), direction, true);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const Vec2 in = std::exchange(direction, directionAfter(i));
    AddCorner(points[i], in, direction);
  }
  AddEnd(points.back(), direction, false);
  list.AddTriangles(buffers.vertices, buffers.indices);
}

// The two edges part from the tip, or close in on it.
void Stroke::AddEnd(const Point& point, Vec2 direction, bool isStart) {
  for (int step = 0; step <= stepsPerQuarter; ++step) {
    // At the start the edges turn from 180 degrees, straight back, to 90 on either side; at the
    // end they go from 90 to 0.
    const float angle = (isStart ? pi : pi / 2) - static_cast<float>(step) * arcStep;
    AddSection(point, Turned(direction, angle), Turned(direction, -angle));
  }
}

// At a sharp corner the cross-section pivots on the point, which rounds the outside.
void Stroke::AddCorner(const Point& point, Vec2 in, Vec2 out) {
  const float turn = TurnBetween(in, out);
  // A turn of 10 degrees is under the 18 of a step, so one section halfway, at 5, is enough. A
  // turn of 60 gives 3 steps of 20.
  const int steps = static_cast<int>(std::abs(turn) / arcStep);
  const Vec2 first = Turned(LeftOf(in), steps == 0 ? turn / 2 : 0);
  AddSection(point, first, -first);
  for (int step = 1; step <= steps; ++step) {
    const Vec2 left = Turned(first, turn * static_cast<float>(step) / static_cast<float>(steps));
    // Only the outside of the turn is filled, the right side when turning left; on the inside the
    // fan would cover the band again.
    AddSection(point, left, -left, turn > 0 ? Sides::right : Sides::left);
  }
}

void Stroke::AddSection(const Point& point, Vec2 left, Vec2 right, Sides sides) {
  const float pixel = list.PixelSize();
  // The fringe straddles the true edge: with a half-width of 3 and a pixel of 1, colour is full up
  // to 2.5 and gone at 3.5.
  const float solid = std::max(point.halfWidth - pixel / 2, 0.f);
  Color color = point.color;
  color.a *= std::min(2 * point.halfWidth / pixel, 1.f);  // Thinner than a pixel, it fades instead.
  const Color clear{.a = 0};
  const Vec2 leftUv = sprite.Uv({0.5f, 1});
  const Vec2 rightUv = sprite.Uv({0.5f, 0});

  const int first = static_cast<int>(buffers.vertices.size());
  buffers.vertices.insert(buffers.vertices.end(),
                          {{point.position + left * (solid + pixel), leftUv, clear},
                           {point.position + left * solid, leftUv, color},
                           {point.position, sprite.Uv(Vec2(0.5f)), color},
                           {point.position + right * solid, rightUv, color},
                           {point.position + right * (solid + pixel), rightUv, clear}});
  // The first section has none before it to join.
  if (first == 0) return;
  const int middle = first + sectionVertices / 2;
  // Two of the four strips between sections belong to each side, so a one-sided section starts or
  // stops at the middle vertex.
  const int end = sides == Sides::left ? middle : first + sectionVertices - 1;
  for (int here = sides == Sides::right ? middle : first; here < end; ++here) {
    const int before = here - sectionVertices;
    buffers.indices.insert(buffers.indices.end(),
                           {before, before + 1, here + 1, before, here + 1, here});
  }
}
