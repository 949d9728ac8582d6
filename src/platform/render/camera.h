#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

/// An upright, orthographic view of the world, centred on its object and filling the screen.
class Camera final : public Component {
 public:
  /// The first active camera of the scene, if any. Cheap, and ready before any creation step.
  static Ref<Camera> Main();
  /// What the main camera sees; without one, what a default camera at the origin would.
  static Rect MainView();

  /// Raised whenever any camera is given a half-height.
  static inline Event<> onResized;

  void Describe(Fields& fields) override;

  /// In world units: the half-height that was set, or more where `minHalfWidth` needs it.
  float HalfHeight() const;
  void SetHalfHeight(float value) {
    halfHeight = value;
    onResized.Raise();
  }
  float HalfWidth() const { return HalfHeight() * Aspect(); }
  /// Width over height.
  float Aspect() const;
  Color BackgroundColor() const { return backgroundColor; }

  /// The part of the world that it sees.
  Rect View() const;
  /// Differs from its last value whenever the view has changed.
  std::uint32_t Version() const;

  /// The viewport runs from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

 private:
  Vec2 HalfSize() const { return {HalfWidth(), HalfHeight()}; }

  static constexpr float defaultHalfHeight = 12;

  float halfHeight = defaultHalfHeight;
  float minHalfWidth = 0;
  Color backgroundColor{0, 0, 0, 1};
  mutable Rect versionedView;
  mutable std::uint32_t version = 0;
};
