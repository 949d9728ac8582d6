#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

class CircleCollider;
class RigidBody;
class SpriteRenderer;

/// A hole in the board, which may hold a screw. While disabled it ignores taps.
class ScrewHole final : public Component, public ColliderPointerHandler {
 public:
  void Describe(Fields& fields) override;

  bool HasScrew() const { return hasScrew; }
  /// The body that planks hinge to; its origin is the hole.
  Ref<RigidBody> Rb() const { return rb; }

  /// Lifts the screw, which goes on holding.
  void Select();
  /// Sets it down again.
  void Unselect();
  void HideScrew();
  void ShowScrew();
  /// Whether nothing lies over the hole, or the first thing that does is a plank with its own hole
  /// there.
  bool IsScrewHoleClickable() const;

  /// Raised with whether there is a screw now, before `HasScrew` says so.
  Event<bool> OnScrewChanged;
  /// Raised with whether the screw is lifted.
  Event<bool> OnScrewSelectionChanged;

 private:
  void OnColliderTap() override;
  void TurnScrew(bool lifted);

  bool hasScrew = true;
  Ref<CircleCollider> screwCollider;
  Ref<Transform> notch;
  Ref<SpriteRenderer> notchSR;
  Ref<RigidBody> rb;
  Ref<Transform> screw;
  Ref<CircleCollider> holeCollider2d;  // Its radius is how far the hole must be clear.
  TweenDataFloat screwUpTD, screwDownTD;
  TweenDataFloat notchOpenTD, notchCloseTD;
  AudioClip removeAudio, tightenAudio;
};

/// Stretches the sprite on its object from the head of a screw down into the hole.
class ScrewShank final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  Ref<Transform> screw;
  Ref<SpriteRenderer> sr;
  float depth = 0;  // How far it reaches below the middle of the hole.
};
