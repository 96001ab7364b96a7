#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/draw.h"

/// Which space the particles live in once emitted.
enum class ParticleSpace {
  /// They stay where they were emitted when the emitter moves.
  World,
  /// They move with the emitter.
  Local
};

/// What a one-shot system does once its last particle is gone.
enum class StopAction { None, Destroy };

/// A number of particles at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 1;
  void Describe(Fields& f) { f("time", time)("count", count); }
};

/// Sprites thrown out from the object, each living for a while under gravity and changing size and colour over its
/// life. It advances in the animate phase, in game time, whether it is seen or not.
class ParticleSystem : public Drawable {
 public:
  void Describe(Fields& f) override {
    Drawable::Describe(f);
    f("sprite", sprite)("blend", blend)("looping", looping)("duration", duration)("playOnAwake", playOnAwake)(
        "rate", rate)("bursts", bursts)("lifetime", lifetime)("speed", speed)("angle", angle)("spread", spread)(
        "radius", radius)("gravity", gravity)("size", size)("startColor", startColor)("endColor", endColor)(
        "space", space)("stopAction", stopAction)("maxParticles", maxParticles);
  }

  Bounds DrawBounds() const override { return m_bounds; }
  void Draw(DrawList& list) override;

  /// Starts a cycle from its beginning.
  void Play();
  /// Emits no more; the particles that are out live on.
  void Stop();
  /// Removes the particles that are out.
  void Clear();
  bool IsEmitting() const { return m_emitting; }
  int Count() const { return static_cast<int>(m_particles.size()); }
  /// Emits some at once, whether playing or not.
  void Emit(int count);

  /// A plain square when none.
  const Sprite* sprite = nullptr;
  Blend blend = Blend::Alpha;
  bool looping = true;
  /// Seconds in one cycle.
  float duration = 5;
  bool playOnAwake = true;
  /// Particles a second while emitting.
  float rate = 10;
  std::vector<ParticleBurst> bursts;
  /// Seconds, from the first to the second at random.
  Vec2 lifetime{1, 1};
  /// Units a second, at random in this range.
  Vec2 speed{1, 1};
  /// Degrees: the middle of the direction of throw.
  float angle = 90;
  /// Degrees: the width of the cone of directions.
  float spread = 0;
  /// Units: particles start anywhere within this circle.
  float radius = 0;
  /// A share of the world's gravity, 9.81 units a second squared downwards.
  float gravity = 0;
  /// Units across, at birth and at death.
  Vec2 size{0.2f, 0.2f};
  Color startColor = kWhite;
  Color endColor = kWhite;
  ParticleSpace space = ParticleSpace::World;
  StopAction stopAction = StopAction::None;
  int maxParticles = 1000;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnAnimate() override;
  void Advance(float seconds);
  void Spawn();
  void UpdateBounds();

  std::vector<Particle> m_particles;
  std::vector<bool> m_burstDone;
  RandomStream m_random;
  Bounds m_bounds;
  float m_time = 0;
  float m_owed = 0;  // particles due from the rate but not yet emitted
  bool m_emitting = false;
  bool m_played = false;
};
