#pragma once

#include "platform/scene/component.h"

class ParticleSystem;

/// Plays an effect once and removes its object when the particles have lived their time.
class ParticleAutoDestroyer final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnReset() override;
  void OnCreate() override;

  Ref<ParticleSystem> particleSys;
};
