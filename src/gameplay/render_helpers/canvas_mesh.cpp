/*
 * Fits a mesh into the graphic's rectangle by mapping the mesh's bounds onto it. Drawing and the
 * conversions to and from the world share this mapping, so a converted point lands where the drawn
 * vertex does.
 */
#include "gameplay/render_helpers/canvas_mesh.h"

#include "platform/scene/fields.h"

namespace {

/// The point that lies in `to` as `point` does in `from`; midway on a side that has no length.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  Vec2 fraction(0.5f);
  for (int axis = 0; axis < 2; ++axis) {
    // On a side from 2 to 6, a coordinate of 3 gives 0.25, which becomes 25 on a side from 0 to
    // 100.
    if (from.Size()[axis] != 0) fraction[axis] = (point - from.min)[axis] / from.Size()[axis];
  }
  return to.min + fraction * to.Size();
}

}  // namespace

void CanvasMesh::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("Mesh", Mesh);
}

void CanvasMesh::OnPopulateMesh(GraphicMesh& geometry) {
  // Cleared before the check, so that a graphic without a mesh keeps no old geometry.
  geometry.Clear();
  if (!Mesh) return;
  const Rect bounds = Mesh->Bounds(), rect = LocalBounds();
  // With fewer uvs than vertices none are used, which keeps the index below in range.
  const bool hasUv = Mesh->uv.size() >= Mesh->vertices.size();
  for (std::size_t i = 0; i < Mesh->vertices.size(); ++i) {
    const Vec2 uv = hasUv ? Mesh->uv[i] : Vec2(0);
    geometry.vertices.push_back({Remap(Mesh->vertices[i], bounds, rect), uv, GetColor()});
  }
  geometry.indices = Mesh->triangles;
}

Vec3 CanvasMesh::TransformVertex(Vec3 vertex) const {
  // Needs a mesh: value() throws when there is none.
  return {GetTransform().TransformPoint(Remap(vertex, Mesh.value().Bounds(), LocalBounds())), 0};
}

Vec3 CanvasMesh::InverseTransformVertex(Vec3 worldPoint) const {
  const Vec2 local = GetTransform().InverseTransformPoint(worldPoint);
  return {Remap(local, LocalBounds(), Mesh.value().Bounds()), 0};
}
