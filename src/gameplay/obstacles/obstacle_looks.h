#pragma once

#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

/// Sizes a shadow after the sliced sprite that casts it.
class ObstacleShadow final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("sizeOffset", sizeOffset);
    fields("spriteRenderer", spriteRenderer)("shadowRenderer", shadowRenderer);
  }

 private:
  void OnCreate() override { Fit(); }
  void WhileEditing() override { Fit(); }
  void Fit() { shadowRenderer->SetSize(spriteRenderer->Size() + sizeOffset); }

  Vec2 sizeOffset{0};
  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> shadowRenderer;
};

/// Keeps its object at one angle in the world, whatever its parents do.
class FixedRotation final : public Component {
 public:
  void Describe(Fields& fields) override { fields("rotation", rotation); }

 private:
  void OnLateFrame() override { GetTransform().SetRotation(rotation); }

  float rotation = 0;
};

/// Gives a box collider the drawn size of a sprite when the level is loaded.
class BoxColliderFItter final : public Component {
 public:
  void Describe(Fields& fields) override { fields("sr", sr)("bc", bc); }

 private:
  void WhileEditing() override {
    if (sr && bc) bc->SetSize(sr->Size());
  }

  Ref<SpriteRenderer> sr;
  Ref<BoxCollider> bc;
};
