#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

class DispenserColorsSO;
class SpriteRenderer;

/// A tube that takes one ball of its own colour and then closes. Other colours break inside it.
class Basket final : public Component {
 public:
  void Describe(Fields& fields) override;

  int ColorIndex() const { return colorIndex; }
  Ref<SpriteRenderer> Front() const { return front; }

  /// A ball of that colour has come in.
  void BallDropped(int ballColorIndex);

  bool isClosed = false;
  /// Raised once, when it closes.
  Event<> OnBallBasketted;

 private:
  void Close();

  int colorIndex = 0;
  Ref<SceneObject> lid;
  Ref<SceneObject> colliderOpen;
  Ref<SceneObject> colliderClosed;
  Ref<SceneObject> acceptTrigger;
  Ref<SceneObject> light;
  Ref<SpriteRenderer> front;
  Ref<DispenserColorsSO> dispenserColorsSO;
  AudioClip quorvelAudio;
  AudioClip ballBreakAudio;
};
