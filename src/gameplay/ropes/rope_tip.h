#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/physics/contact.h"

class FreeMoveForce;
class RopeTip;

/// A peg hole, whose trigger the tips of ropes meet.
class RopeHole final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Empty while the hole is free.
  Ref<RopeTip> tipIn;
};

/// One end of a rope. Let go over a free hole, it plugs in; anywhere else, it springs back.
class RopeTip final : public Component, public ContactHandler {
 public:
  void Describe(Fields& fields) override;

  /// Whether no obstacle or plank covers the hole.
  static bool IsHoleValid(const RopeHole& hole);

  Ref<RopeHole> holeIn;
  /// Raised with the hole that the tip has just plugged into.
  Event<Ref<RopeHole>> OnHoleChanged;

 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDragEnded();
  void SpringBack();
  void PlugIn();

  Ref<FreeMoveForce> mover;
  std::vector<AudioClip> linkAudios;
  AudioClip unlinkAudio;

  Ref<RopeHole> holeTouching;
};

/// Seats the tip on its object in that tip's hole when the level is loaded.
class RopeSnapperEditor final : public Component {
 private:
  void WhileEditing() override;
};
