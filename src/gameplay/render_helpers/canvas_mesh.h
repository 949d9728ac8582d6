#pragma once

#include "platform/canvas/graphic.h"
#include "platform/render/mesh.h"

/// Draws a mesh on a canvas in its graphic's colour, with the mesh's bounds stretched over the
/// rectangle.
class CanvasMesh final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void OnPopulateMesh(GraphicMesh& geometry) override;

  /// From the mesh's space to the world, and back.
  Vec3 TransformVertex(Vec3 vertex) const;
  Vec3 InverseTransformVertex(Vec3 worldPoint) const;

  std::optional<::Mesh> Mesh;
};
