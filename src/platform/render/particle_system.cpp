/*
 * Emits particles over time and draws each one from its age alone. A late frame ages the living,
 * emits what fell due since the last frame and removes the dead, in that order. DrawParticle then
 * works out travel, spin, size and colour from the values picked at birth, so drawing changes
 * nothing.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/render/draw_list.h"

namespace {

// The loop in OnLateFrame subtracts the period, so with a period of 0 it would never end.
constexpr float shortestLoop = 0.01f;  // Seconds.

template <class T>
T PickFrom(const std::vector<T>& choices, Random& random) {
  return choices.empty() ? T() : choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// How far a particle has come under drag, for each unit of its starting speed and of gravity.
struct Travel {
  float bySpeed, byGravity;
};

Travel TravelAfter(float seconds, float drag) {
  // Close to zero drag the quotients below lose their precision, so the plain formula takes over.
  // With drag 1, after 1 second, they give 0.63 and 0.37, against 1 and 0.5 without drag.
  if (drag < 0.01f) return {seconds, seconds * seconds / 2};
  const float bySpeed = (1 - std::exp(-drag * seconds)) / drag;
  return {bySpeed, (seconds - bySpeed) / drag};
}

}  // namespace

void MinMax::Read(const FieldValue& value) {
  if (value.json.IsArray()) {
    std::array<float, 2> ends{};
    ReadField(value, ends);
    std::tie(min, max) = std::minmax(ends[0], ends[1]);
  } else {
    ReadField(value, min);
    max = min;
  }
}

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("playOnCreate", playOnCreate)("looping", looping)("worldSpace", worldSpace);
  fields("startDelay", startDelay)("duration", duration)("rate", rate)("bursts", bursts);
  fields("maxParticles", maxParticles)("shape", shape)("sprites", sprites)("colors", colors);
  fields("startLifetime", startLifetime)("startSpeed", startSpeed)("startSize", startSize);
  fields("startRotation", startRotation)("spin", spin)("gravity", gravity)("drag", drag);
  fields("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife);
}

void ParticleSystem::Play() {
  if (emitting) return;
  static Random seeds(1);
  random = Random(seeds.Bits());
  emitting = true;
  // The start delay runs as negative time: 0.5 starts the clock at -0.5.
  clock = -std::max(startDelay, 0.f);
  particles.reserve(std::clamp(maxParticles, 0, 4096));
}

void ParticleSystem::OnEnable() {
  if (playOnCreate) Play();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

// Particles only age here. Where they are follows from their age, when they are drawn.
void ParticleSystem::OnLateFrame() {
  const float seconds = Clock::DeltaTime();
  // Ageing comes before emission, as new particles are born with their age already right.
  for (Particle& particle : particles) particle.age += seconds;
  if (emitting) {
    const float period = std::max(duration, shortestLoop);
    const float from = std::exchange(clock, clock + seconds);
    EmitBetween(from, std::min(clock, period));
    // A long frame may span several loops. From 0.9 with period 1, a frame of 1.3 reaches 2.2 and
    // emits for 0.9 to 1, then a whole loop, then 0 to 0.2.
    while (looping && clock >= period) {
      clock -= period;
      EmitBetween(0, std::min(clock, period));
    }
    emitting = clock < period;
  }
  // What is left has a lifetime above its age, which also keeps DrawParticle from dividing by
  // zero.
  std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
}

void ParticleSystem::EmitBetween(float from, float to) {
  for (const Burst& burst : bursts) {
    // The start counts and the end does not, so a burst on the border of two frames goes off once.
    if (burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count && ParticleCount() < maxParticles; ++i)
      Emit(clock - burst.time);
  }
  if (rate <= 0) return;
  // The steady stream's particle n is due at n / rate.
  for (float n = std::ceil(std::max(from, 0.f) * rate);
       n < to * rate && ParticleCount() < maxParticles; ++n) {
    // At rate 10, a frame from 0.25 to 0.45 emits n = 3 and 4, already 0.15 and 0.05 seconds old.
    Emit(clock - n / rate);
  }
}

void ParticleSystem::Emit(float age) {
  const EmissionShape::Start start = shape.Pick(random);
  particles.push_back({GetTransform().LocalToWorld(), start.position,
                       start.direction * startSpeed.Pick(random), age, startLifetime.Pick(random),
                       startSize.Pick(random), startRotation.Pick(random), spin.Pick(random),
                       PickFrom(colors, random), PickFrom(sprites, random)});
}

void ParticleSystem::Draw(DrawList& list) {
  const Affine here = list.GetTransform();
  for (const Particle& particle : particles) {
    DrawParticle(list, particle, worldSpace ? particle.space : here);
  }
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle,
                                  const Affine& space) const {
  const float life = particle.age / particle.lifetime;
  const Travel travel = TravelAfter(particle.age, drag);
  const float size = particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life));
  Affine pose = space * Affine::From(particle.position + particle.velocity * travel.bySpeed,
                                     particle.rotation + particle.spin * particle.age, Vec2(size));
  // Gravity pulls straight down however the object is turned; the length of space.y brings it to
  // the object's scale.
  pose.origin.y -= gravity * travel.byGravity * glm::length(space.y);
  list.SetTransform(pose);

  const Sprite sprite = particle.sprite ? particle.sprite : Sprite::White();
  // The width becomes 1 and the height follows: a 2 by 1 sprite gets half sizes 0.5 and 0.25.
  const Vec2 half = sprite.Size() / (2 * sprite.Size().x);
  list.AddSprite(sprite, {-half, half}, Multiply(particle.color, colorOverLife.Evaluate(life)));
}
