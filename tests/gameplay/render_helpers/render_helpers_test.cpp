/*
 * Checks three rendering components by the data they hand on: the geometry of a canvas mesh, the
 * shape of a particle system, and the colours of a sprite's material. The constructor registers
 * the gameplay components so that the JSON can name them.
 */
#include "app/components.h"
#include "gameplay/render_helpers/canvas_mesh.h"
#include "gameplay/render_helpers/particle_system_mesh_generator.h"
#include "gameplay/render_helpers/sprite_renderer_gradient.h"
#include "support/canvas_test.h"

namespace {

class RenderHelpers : public CanvasTest {
 protected:
  RenderHelpers() { RegisterGameplayComponents(); }
};

TEST_F(RenderHelpers, ACanvasMeshIsStretchedOverItsRectangle) {
  BuildCanvas(R"({"name": "mesh", "size": [200, 100], "CanvasMesh": {"color": "#ff0000",
    "Mesh": {"vertices": [[-1, -1], [1, 1], [1, -1]], "triangles": [0, 1, 2]}}})");
  const auto graphic = Find<CanvasMesh>("mesh");
  GraphicMesh geometry;
  graphic->OnPopulateMesh(geometry);
  // The mesh spans -1 to 1 on both axes, so its corners land on half the rectangle's size, 100 and
  // 50. In the world these become 1.25 and 0.625, at 80 canvas units to one.
  EXPECT_EQ(geometry.vertices.at(0).position, Vec2(-100, -50));
  EXPECT_EQ(geometry.vertices.at(1).position, Vec2(100, 50));
  EXPECT_EQ(geometry.vertices.at(1).uv, Vec2(0));
  EXPECT_THAT(graphic->TransformVertex({1, 1, 0}), IsCloseTo(Vec2(1.25f, 0.625f)));
  EXPECT_THAT(graphic->InverseTransformVertex({1.25f, 0, 0}), IsCloseTo(Vec2(1, 0)));

  const Picture picture = Display::Capture();
  // The triangle covers the lower right half of the rectangle, so the upper left still shows the
  // background.
  EXPECT_EQ(At(picture, {1, -0.4f}), (Color{1, 0, 0, 1}));
  EXPECT_EQ(At(picture, {-1, 0.4f}), (Color{0, 0, 0, 1}));

  graphic->Mesh.reset();
  // The geometry still holds the triangle from the first call, so this shows that a missing mesh
  // clears it.
  graphic->OnPopulateMesh(geometry);
  EXPECT_TRUE(geometry.vertices.empty() && geometry.indices.empty());
}

TEST_F(RenderHelpers, AGeneratorShapesItsOwnParticleSystemAndRefusesABrokenMesh) {
  const auto object = Build(R"({"ParticleSystem": {}, "ParticleSystemMeshGenerator": {
    "generatedVertices": [[0, 0], [1, 0], [0, 1]], "generatedTriangles": [0, 1, 2]}})");
  const auto generator = object->GetComponent<ParticleSystemMeshGenerator>();
  // The triangle points at vertices 1 and 2, but only vertex 0 is given. The shape must keep the
  // three vertices it was loaded with.
  EXPECT_THROW(generator->UpdateMesh({Vec3(0)}, {0, 1, 2}), std::invalid_argument);
  EXPECT_EQ(object->GetComponent<ParticleSystem>()->shape.mesh.vertices.size(), 3u);
}

TEST_F(RenderHelpers, AGradientReachesItsRendererOnLoading) {
  const auto object =
      Build(R"({"SpriteRenderer": {}, "SpriteRendererGradient": {"colorLeft": "#0000ff"}})");
  const MaterialProperties& properties = object->GetComponent<SpriteRenderer>()->Properties();
  EXPECT_EQ(properties.GetColor("_LeftColor"), (Color{0, 0, 1, 1}));
  // The right colour is not set in the JSON, so this is the default.
  EXPECT_EQ(properties.GetColor("_RightColor"), (Color{0, 1, 0, 1}));
  // Without a sprite renderer beside it, the gradient must still load without an error.
  Build(R"({"SpriteRendererGradient": {}})");
}

}  // namespace
