/*
 * Builds shapes out of capsules and tells how near two of them come. Adding a capsule widens the
 * bounds as well, and both tests rely on them: IsNear to skip distant shapes before it measures
 * capsule against capsule, IsInField for its whole answer.
 */
#include "level_maker/model/shape.h"

namespace LevelMaker {
namespace {

bool Straddles(const Capsule& one, const Capsule& other) {
  const Vec2 line = other.b - other.a;
  return Cross(line, one.a - other.a) * Cross(line, one.b - other.a) < 0;
}

float Gap(const Capsule& one, const Capsule& other) {
  const auto reach = [](const Capsule& to, Vec2 from) {
    return glm::distance(to.Nearest(from), from);
  };
  // Lines that do not cross are nearest at an end of one of them, so four distances suffice.
  // Crossing lines need their own case, as their ends may all be far apart.
  const float between = Straddles(one, other) && Straddles(other, one)
                            ? 0
                            : std::min({reach(one, other.a), reach(one, other.b),
                                        reach(other, one.a), reach(other, one.b)});
  return between - one.radius - other.radius;
}

}  // namespace

void Shape::Add(const Capsule& capsule) {
  // A thirteenth capsule makes at() throw.
  capsules.at(count++) = capsule;
  bounds.min = glm::min(bounds.min, glm::min(capsule.a, capsule.b) - capsule.radius);
  bounds.max = glm::max(bounds.max, glm::max(capsule.a, capsule.b) + capsule.radius);
}

void Shape::AddLine(std::initializer_list<Vec2> points, float radius) {
  for (const Vec2* point = points.begin() + 1; point != points.end(); ++point) {
    Add({point[-1], *point, radius});
  }
}

bool Shape::IsNear(const Shape& other, float gap) const {
  if (!other.bounds.Overlaps({bounds.min - gap, bounds.max + gap})) return false;
  for (const Capsule& mine : Capsules()) {
    for (const Capsule& theirs : other.Capsules()) {
      if (Gap(mine, theirs) < gap) return true;
    }
  }
  return false;
}

bool Shape::IsInField() const {
  // An empty shape has inverted bounds, which would fail the test.
  return count == 0 || (field.Contains(bounds.min) && field.Contains(bounds.max));
}

}  // namespace LevelMaker
