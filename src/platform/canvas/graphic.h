#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

class Mask;
class RectClip;

/// The triangles of a graphic, in its own space. Their uv are fractions of the plain white sprite.
struct GraphicMesh {
  void Clear() {
    vertices.clear();
    indices.clear();
  }

  std::vector<Vertex> vertices;
  std::vector<int> indices;  // Three to a triangle.
};

/// Something that is drawn in its object's rectangle, within the masks and clips above it.
class Graphic : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) final;
  /// Its object's rectangle; a point for an object that is none.
  Rect LocalBounds() const override;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  const Material& GetMaterial() const { return material; }
  void SetMaterial(Material value) { material = std::move(value); }
  /// Whether presses land on it, visible or not, instead of on what lies under it.
  bool TakesPresses() const { return takesPresses; }
  void SetTakesPresses(bool value) { takesPresses = value; }

  /// Its material, with the stencil settings of the mask on or above it.
  virtual const Material& MaterialForRendering();
  /// Builds its triangles; as it stands, none.
  virtual void OnPopulateMesh(GraphicMesh& mesh) { mesh.Clear(); }

  /// Whether a world point lies in its rectangle, and is neither clipped nor masked away.
  bool Covers(Vec2 worldPoint);
  /// Every graphic that is active and enabled.
  static const std::vector<Graphic*>& All();

 private:
  void OnEnable() final;
  void OnDisable() final;
  /// Adds what it shows to a list whose clip and stencil are set; as it stands, its mesh.
  virtual void Paint(DrawList& list);
  void FindMaskAndClips();
  std::optional<Rect> WorldClip();

  Color color;
  Material material;
  bool takesPresses = true;

  std::optional<std::uint32_t> searchedStructure;
  Ref<Mask> mask;
  std::vector<Ref<RectClip>> clips;
  Material maskedMaterial;
};

namespace Tweens {

/// Tweens the colour of a graphic, which is the target.
Tween Tint(Ref<Graphic> target, Color end, float seconds);

}  // namespace Tweens
