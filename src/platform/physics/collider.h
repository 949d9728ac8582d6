#pragma once

#include <span>
#include <vector>

#include "platform/physics/internal/convex_piece.h"
#include "platform/scene/fields.h"

class RigidBody;

/// A shape that follows its transform's position, rotation and scale, on its object's layer. It
/// belongs to the nearest body on or above its object; with none it stands static. It takes part
/// only while it is active and enabled.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;

  /// A trigger stops nothing and reports overlaps: with every collider, trigger or not, static or
  /// not, provided that one of the two has a body and it is not the same one.
  bool IsTrigger() const { return isTrigger; }
  /// An area to press, such as a handle larger than its piece: only `OverlapPoint` finds it.
  bool IsPointerOnly() const { return pointerOnly; }
  bool IsSolid() const { return !isTrigger && !pointerOnly; }

  /// A contact has the geometric mean of the two frictions, and the greater bounciness.
  float Friction() const { return friction; }
  float Bounciness() const { return bounciness; }

  /// The shape's centre, in its transform's space.
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value) { Change(offset, value); }

  Ref<RigidBody> AttachedBody() const;
  /// In the world.
  Rect Bounds() const;
  bool ContainsPoint(Vec2 worldPoint) const;

  /// For the engine: the shape in the world.
  std::span<const ConvexPiece> Pieces() const;
  /// For the engine: orders colliders by their creation.
  std::uint64_t Serial() const { return serial; }

 protected:
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ShapeChanged();
  }
  void ShapeChanged() { ++revision; }

 private:
  friend class ColliderMirror;

  void OnCreate() final;
  void OnEnable() final;
  void OnDisable() final;
  /// Adds the shape, centred on the origin, as `map` places it.
  virtual void AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const = 0;
  Affine ShapeToWorld() const;

  bool isTrigger = false;
  bool pointerOnly = false;
  float friction = 0.4f;
  float bounciness = 0;
  Vec2 offset{0};

  std::uint64_t serial = 0;
  std::uint32_t revision = 1;
  struct Placed {
    std::vector<ConvexPiece> pieces;
    Rect bounds;
    std::uint32_t revision = 0;
    std::uint32_t transformVersion = 0;
  };
  mutable Placed placed;
};

/// Stays round: it takes the larger of its transform's two scales.
class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  float Radius() const { return radius; }
  void SetRadius(float value) { Change(radius, value); }

 private:
  void AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const override;

  float radius = 0.5f;
};

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Change(size, value); }

 private:
  void AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const override;

  Vec2 size{1};
  float cornerRadius = 0;  // Within the size. Half the thickness, or more, gives round ends.
};

/// Closed paths, each of them filled. A path may be concave, run either way round and cross itself;
/// one with no area is a solid line. Balls roll smoothly from one path to the next.
class PolygonCollider final : public Collider {
 public:
  using Outline = std::vector<Vec2>;

  void Describe(Fields& fields) override;

  void SetPaths(std::vector<Outline> value);

 private:
  void AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const override;

  std::vector<Outline> paths;
  mutable std::optional<std::vector<Outline>> convexParts;
};

/// An open line through its points, solid from both sides.
class EdgeCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(const std::vector<Vec2>& value) { Change(points, value); }
  /// Half the line's thickness.
  float Radius() const { return radius; }
  void SetRadius(float value) { Change(radius, value); }

 private:
  void AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const override;

  std::vector<Vec2> points;
  float radius = 0;
};
