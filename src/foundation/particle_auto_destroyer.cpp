#include "foundation/particle_auto_destroyer.h"

#include "platform/render/particle_system.h"

void ParticleAutoDestroyer::Describe(Fields& fields) { fields("particleSys", particleSys); }

void ParticleAutoDestroyer::OnReset() { particleSys = GetComponent<ParticleSystem>(); }

void ParticleAutoDestroyer::OnCreate() {
  particleSys->Play();
  GetObject().DestroyAfter(particleSys->StartDelay() + particleSys->StartLifetime());
}
