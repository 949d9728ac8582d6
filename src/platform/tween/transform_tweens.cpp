/*
 * Builds tweens that read and write a transform through pairs of member functions. Property turns
 * such a pair into the getter and setter that Tweens::To wants, for a whole vector or one axis.
 * Rotations go through Turn, which picks the way round; a path runs a number from 0 to 1 that
 * Polyline maps to a point. The closures keep a plain pointer to the owner, so they must be called
 * only while the target lives.
 */
#include "platform/tween/transform_tweens.h"

#include <algorithm>

namespace Tweens {
namespace {

/// A vector of a transform, as its getter and setter.
template <class Owner, class Vector>
struct Property {
  Vector (Owner::*get)() const;
  void (Owner::*set)(Vector);

  Tween To(const Ref<Owner>& target, Vector end, float seconds) const {
    Owner* owner = &*target;
    const auto read = [owner, *this] { return (owner->*get)(); };
    const auto write = [owner, *this](Vector value) { (owner->*set)(value); };
    return Tweens::To<Vector>(target, read, write, end, seconds);
  }

  Tween To(const Ref<Owner>& target, Axis axis, float end, float seconds) const {
    Owner* owner = &*target;
    const int index = static_cast<int>(axis);
    const auto read = [owner, index, *this] { return (owner->*get)()[index]; };
    const auto write = [owner, index, *this](float value) {
      // Reads the vector afresh for each write, so that another tween may drive the other axes
      // meanwhile.
      Vector vector = (owner->*get)();
      vector[index] = value;
      (owner->*set)(vector);
    };
    return Tweens::To<float>(target, read, write, end, seconds);
  }
};

using Vector3Property = Property<Transform, Vec3>;
using RectProperty = Property<RectElement, Vec2>;

constexpr Vector3Property position{&Transform::Position, &Transform::SetPosition};
constexpr Vector3Property localPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Vector3Property scale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Vector3Property angles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Vector3Property localAngles{&Transform::LocalEulerAngles,
                                      &Transform::SetLocalEulerAngles};
constexpr RectProperty anchored{&RectElement::AnchoredPosition, &RectElement::SetAnchoredPosition};
constexpr RectProperty size{&RectElement::SizeDelta, &RectElement::SetSizeDelta};

Tween Turn(const Vector3Property& property, const Ref<Transform>& target, Vec3 end, float seconds,
           RotateMode mode) {
  if (mode == RotateMode::fastBeyond360) return property.To(target, end, seconds);
  // Both adding modes are treated alike: the angles become an offset from the start.
  if (mode != RotateMode::fast) return property.To(target, end, seconds).SetRelative();

  // The start is written with whichever number of whole turns brings it nearest to the end.
  Transform* owner = &*target;
  const auto read = [owner, property, end] {
    const Vec3 start = (owner->*property.get)();
    // With start 350 and end 10, -340 / 360 rounds to -1, so the tween runs from -10 to 10 and
    // turns by 20 degrees instead of 340. Each axis is rounded by itself.
    return start + 360.f * glm::round((end - start) / 360.f);
  };
  const auto write = [owner, property](Vec3 value) { (owner->*property.set)(value); };
  return To<Vec3>(target, read, write, end, seconds);
}

/// A path as short straight pieces, so that it can be travelled at an even speed.
class Polyline {
 public:
  void Lay(const std::vector<Vec2>& through, PathType type, int resolution) {
    // The outermost points lack a neighbour on one side, so the index is clamped and they stand in
    // for it themselves.
    const auto at = [&](int i) { return through[std::clamp<int>(i, 0, std::ssize(through) - 1)]; };
    // One piece is enough for a straight path: at t = 1 the curve formula gives just the next
    // point.
    const int pieces = type == PathType::linear ? 1 : std::max(resolution, 1);
    Add(through.front());
    for (int i = 0; i + 1 < std::ssize(through); ++i) {
      for (int piece = 1; piece <= pieces; ++piece) {
        Add(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(piece) / float(pieces)));
      }
    }
  }

  // Finds the point by distance travelled. With distances 0, 30 and 100, a fraction of 0.5 gives
  // 50, which is 20 / 70 of the way from the second point to the third. Fractions outside 0 to 1,
  // as from an overshooting ease, stay at the ends.
  Vec2 At(float fraction) const {
    const float distance = std::max(fraction, 0.f) * distances.back();
    // The first distance is 0, so `next` is at least 1. The distance found is strictly greater
    // than `distance`, so the division below is not by zero even where points repeat.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size()) return points.back();
    const float along = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return glm::mix(points[next - 1], points[next], along);
  }

  bool IsLaid() const { return !points.empty(); }

 private:
  // A cubic Hermite curve whose slope at each end is half the vector between that point's two
  // neighbours. The slope term vanishes at t = 0 and t = 1, so the curve passes through the
  // points.
  static Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const Vec2 slopes = (to - before) / 2.f * (1 - t) - (after - from) / 2.f * t;
    return glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * slopes;
  }

  void Add(Vec2 point) {
    // Comes before the point is stored, since points.back() must still be the previous one.
    distances.push_back(IsLaid() ? distances.back() + glm::distance(points.back(), point) : 0);
    points.push_back(point);
  }

  std::vector<Vec2> points;
  std::vector<float> distances;
};

}  // namespace

Tween Move(Ref<Transform> target, Vec3 end, float seconds) {
  return position.To(target, end, seconds);
}

Tween Move(Ref<Transform> target, Axis axis, float end, float seconds) {
  return position.To(target, axis, end, seconds);
}

Tween LocalMove(Ref<Transform> target, Vec3 end, float seconds) {
  return localPosition.To(target, end, seconds);
}

Tween LocalMove(Ref<Transform> target, Axis axis, float end, float seconds) {
  return localPosition.To(target, axis, end, seconds);
}

Tween Scale(Ref<Transform> target, Vec3 end, float seconds) {
  return scale.To(target, end, seconds);
}

Tween Scale(Ref<Transform> target, Axis axis, float end, float seconds) {
  return scale.To(target, axis, end, seconds);
}

Tween Rotate(Ref<Transform> target, Vec3 endAngles, float seconds, RotateMode mode) {
  return Turn(angles, target, endAngles, seconds, mode);
}

Tween LocalRotate(Ref<Transform> target, Vec3 endAngles, float seconds, RotateMode mode) {
  return Turn(localAngles, target, endAngles, seconds, mode);
}

Tween AnchoredMove(Ref<RectElement> target, Vec2 end, float seconds) {
  return anchored.To(target, end, seconds);
}

Tween AnchoredMove(Ref<RectElement> target, Axis axis, float end, float seconds) {
  return anchored.To(target, axis, end, seconds);
}

Tween SizeDelta(Ref<RectElement> target, Vec2 end, float seconds) {
  return size.To(target, end, seconds);
}

Tween AnchoredPath(Ref<RectElement> target, std::vector<Vec2> points, float seconds, PathType type,
                   int resolution) {
  return Value(target, 0, 1, seconds,
               [rect = &*target, points = std::move(points), path = Polyline(), type,
                resolution](float fraction) mutable {
                 // Laid at the first write and not at creation, so that the path starts where the
                 // rect is by then. Later loops reuse it.
                 if (!path.IsLaid()) {
                   points.insert(points.begin(), rect->AnchoredPosition());
                   path.Lay(points, type, resolution);
                 }
                 rect->SetAnchoredPosition(path.At(fraction));
               });
}

}  // namespace Tweens
