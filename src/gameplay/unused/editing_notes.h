/*
 * Three plain holders of values: each names its public fields to `Fields` through `Describe` and
 * has no other code, so whatever reads or writes a field does so directly.
 */
#pragma once

#include "platform/render/sprite_renderer.h"

// Settings for tools that edit levels. None of them does anything in the game.

class HOrizontalAutoObstacleBlocker final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("spriteRenderer", spriteRenderer)("blockSpriteRenderer", blockSpriteRenderer);
  }

  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> blockSpriteRenderer;
};

class PolygonColliderExtensions final : public Component {
 public:
  void Describe(Fields& fields) override { fields("autoMirrorX", autoMirrorX); }

  bool autoMirrorX = false;
};

class FlipEditor final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("posOffsetWorld", posOffsetWorld)("posOffsetScene", posOffsetScene);
  }

  // Both offsets start at zero, so an untouched component shifts nothing.
  Vec2 posOffsetWorld{0};
  Vec2 posOffsetScene{0};
};
