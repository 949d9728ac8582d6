/*
 * Draws a mesh in two passes: its triangles as they are, then a one-pixel fade along its outline.
 * The outline is found by index: an edge is inside when a triangle also runs along it the opposite
 * way. Reading content rejects broken indices, and drawing checks them again, since the mesh is
 * open to change by code.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/core/bounds.h"
#include "platform/core/immortal.h"
#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace {

using Edge = std::pair<int, int>;

/// Kept between draws, for the sake of its memory.
struct MeshScratch {
  std::vector<Vertex> vertices;
  std::vector<Edge> edges;
};

/// Every triangle's edges, each with its triangle on its left, sorted.
void ListEdges(const Mesh& mesh, std::vector<Edge>& edges) {
  edges.clear();
  for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
    int a = mesh.triangles[i], b = mesh.triangles[i + 1];
    const int c = mesh.triangles[i + 2];
    // A negative cross product means clockwise; swapping two corners makes the triangle
    // counterclockwise, with its inside on the left.
    if (Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]) < 0) {
      std::swap(a, b);
    }
    edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
  }
  std::ranges::sort(edges);
}

/// Fades out over a pixel to the right of the edge.
void AddFringe(DrawList& list, const Vertex& from, const Vertex& to) {
  const Vec2 along = DirectionOf(to.position - from.position);
  const auto outside = [&](Vertex vertex) {
    // Right of the direction (1, 0) is (0, -1).
    vertex.position += Vec2(along.y, -along.x) * list.PixelSize();
    vertex.color.a = 0;
    return vertex;
  };
  list.AddQuad({from, to, outside(to), outside(from)});
}

}  // namespace

void Mesh::Describe(Fields& fields) {
  fields("vertices", vertices)("uv", uv)("triangles", triangles);
}

void Mesh::Read(const FieldValue& value) {
  Fields fields;
  Describe(fields);
  fields.Read(value);
  if (!IsValid()) value.Fail("each triangle needs the indices of three vertices");
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  // Starting from a vertex rather than an empty Rect keeps the origin from being counted in.
  Rect bounds{vertices.front(), vertices.front()};
  for (const Vec2 vertex : vertices) bounds = Union(bounds, {vertex, vertex});
  return bounds;
}

bool Mesh::IsValid() const {
  const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
  return triangles.size() % 3 == 0 && std::ranges::all_of(triangles, isVertex);
}

void MeshFilter::Describe(Fields& fields) { fields("mesh", mesh); }

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite)("color", color);
}

Rect MeshRenderer::LocalBounds() const {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  return filter ? filter->mesh.Bounds() : Rect();
}

void MeshRenderer::Draw(DrawList& list) {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (!filter || !filter->mesh.IsValid()) return;
  const Mesh& mesh = filter->mesh;
  const Sprite paint = sprite ? sprite : Sprite::White();
  auto& [vertices, edges] = Immortal<MeshScratch>();

  vertices.clear();
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // A vertex without a uv takes the middle of the sprite.
    const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0.5f);
    vertices.push_back({mesh.vertices[i], paint.Uv(uv), color});
  }
  list.AddTriangles(vertices, mesh.triangles);

  ListEdges(mesh, edges);
  for (const auto& [from, to] : edges) {
    // Counterclockwise triangles 0 1 2 and 0 2 3 give the edges 2-0 and 0-2, which rule each other
    // out; 0-1, 1-2, 2-3 and 3-0 get a fringe. The search relies on the sorted list.
    const bool onOutline = !std::ranges::binary_search(edges, Edge(to, from));
    if (onOutline) AddFringe(list, vertices[from], vertices[to]);
  }
}
