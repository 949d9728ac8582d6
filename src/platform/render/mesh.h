#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

/// Flat triangles; a plain value. In content: an object of its three fields.
struct Mesh {
  void Describe(Fields& fields);
  /// Rejects triangles that name no vertex.
  void Read(const FieldValue& value);

  /// Worked out from the vertices at each call.
  Rect Bounds() const;
  /// Whether the indices come in threes, and each names a vertex.
  bool IsValid() const;

  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;        // Fractions of a sprite; one for each vertex, or none.
  std::vector<int> triangles;  // Three indices each.
};

/// Holds the mesh that its object's `MeshRenderer` draws.
class MeshFilter final : public Component {
 public:
  void Describe(Fields& fields) override;

  Mesh mesh;
};

/// Draws the mesh of its object's `MeshFilter`, with a smooth outline.
class MeshRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect LocalBounds() const override;
  void Draw(DrawList& list) override;

  Sprite sprite;  // Empty for a flat colour.
  Color color;
};
