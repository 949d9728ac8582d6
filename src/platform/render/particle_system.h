#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/render/gradient.h"
#include "platform/render/mesh.h"
#include "platform/scene/fields.h"
#include "platform/tween/curve.h"

/// A number picked anew for each particle. In content: a number, or [min, max].
struct MinMax {
  void Read(const FieldValue& value);
  float Pick(Random& random) const { return random.Range(min, max); }

  float min = 0, max = 0;
};

/// Where particles start, and which way they fly.
struct EmissionShape {
  enum class Kind {
    circle,  ///< Within `radius`, outwards.
    cone,    ///< Within `radius`, up to `angle` degrees either side of the object's y axis.
    box,     ///< Within `size`, aimed like the cone.
    mesh,    ///< On the triangles of `mesh`, outwards.
  };
  friend constexpr auto EnumNames(Kind) { return Names("circle", "cone", "box", "mesh"); }

  struct Start {
    Vec2 position, direction;
  };

  void Describe(Fields& fields);
  Start Pick(Random& random) const;

  Kind kind = Kind::circle;
  float radius = 0;
  float angle = 25;
  Vec2 size{1};
  Mesh mesh;
};

/// Sprays sprites. Lengths are in its object's own units, so it works under a canvas too. It draws
/// from a generator of its own: an effect never changes a run.
class ParticleSystem final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  /// Starts emitting, after the start delay; while it is emitting, does nothing.
  void Play();
  float StartDelay() const { return startDelay; }
  /// The longest that a particle lives.
  float StartLifetime() const { return startLifetime.max; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  EmissionShape shape;

 private:
  struct Burst {
    void Describe(Fields& fields) { fields("time", time)("count", count); }
    float time = 0;
    int count = 0;
  };
  struct Particle {
    Affine space;  // Where the system stood at its birth.
    Vec2 position, velocity;
    float age, lifetime, size, rotation, spin;
    Color color;
    Sprite sprite;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void EmitBetween(float from, float to);
  void Emit(float age);
  void DrawParticle(DrawList& list, const Particle& particle, const Affine& space) const;

  bool playOnCreate = true;
  bool looping = false;
  bool worldSpace = false;  // Whether particles stay behind when the object moves.
  float startDelay = 0;
  float duration = 1;  // Of the emission, or of one loop.
  float rate = 0;      // Particles a second.
  std::vector<Burst> bursts;
  int maxParticles = 256;

  std::vector<Sprite> sprites;  // Each particle takes one of these, and one of the colours.
  std::vector<Color> colors;
  MinMax startLifetime{1, 1};
  MinMax startSpeed{1, 1};
  MinMax startSize{0.2f, 0.2f};  // The width.
  MinMax startRotation;          // Degrees.
  MinMax spin;                   // Degrees a second.
  float gravity = 0;             // Units a second squared, down the screen.
  float drag = 0;                // The rate at which speed decays, per second.
  AnimationCurve sizeOverLife;   // A factor; 1 without keys.
  Gradient colorOverLife;

  bool emitting = false;
  float clock = 0;  // Seconds since the end of the start delay.
  Random random{0};
  std::vector<Particle> particles;
};
