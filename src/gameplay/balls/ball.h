#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/physics/contact.h"

class BallSkin;
class DispenserColorsSO;
class RadialFIll;
class TrailRenderer;
class VisibilityEmitter;

/// A ball in play. It ends in a basket, or breaks when it leaves the view or rests too long.
class Ball final : public Component, public ContactHandler {
 public:
  void Describe(Fields& fields) override;
  void Init(int color, Vec2 initialVelocity);

  /// Takes it out of play; later calls do nothing.
  void DestroyMe(bool showBreakFx);
  /// A spent ball lingers to the end of the frame, and must affect nothing meanwhile.
  bool IsSpent() const { return isDestroyed; }

  int colorIndex = 0;
  /// Raised once, before its object goes.
  Event<> OnDestroyed;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Collider& trigger) override;

  AudioClip BounceAudioOf(const SceneObject& other) const;

  float trailAlpha = 0.6f;
  float destroyAfterIdleSeconds = 5;
  float maxVelocity = 30;              // units a second
  float initialRotation = 15;          // degrees a second
  float minVelocity = 0.1f;            // Any slower is idle.
  float destroyTimerStartDur = 0.25f;  // Seconds of idling before the timer starts.
  Ref<BallSkin> ballSkin;
  Ref<TrailRenderer> trailRenderer;
  Ref<RadialFIll> explosionFill;
  Ref<RigidBody> rb;
  Ref<VisibilityEmitter> visibilityEmitter;
  Ref<DispenserColorsSO> dispenserColorsSO;
  AudioClip bounceAudioNormal, bounceAudioBasket, bounceAudioSticky, explodeAudio;

  float idleTimer = 0;
  float idleStartTimer = 0;
  bool isDestroyed = false;
  std::vector<Ref<Transform>> touchedTransforms;
};
