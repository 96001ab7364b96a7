/*
 * Simulates particles step by step and draws one image for each. Play resets the cycle; Advance
 * then moves and ages the living particles, removes the expired, emits what bursts and rate call
 * for, and refreshes the bounds that DrawBounds reports. Spawn and Draw must agree on the space,
 * as positions are stored in world or emitter units depending on it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kGravity = 9.81f;

/// Particles are visual noise: they draw from a stream of their own, never from the gameplay dice.
RandomStream g_seeds(0x9a271c1e);

}  // namespace

void ParticleSystem::OnCreate() {
  // One shared stream seeds the systems, so a system's numbers depend on how many were created
  // before it.
  m_random = RandomStream(static_cast<std::uint64_t>(g_seeds.Int(0, 1 << 30)));
  m_bounds = {Position(), Position()};
}

void ParticleSystem::OnEnable() {
  // Enabling again after a first Play does not restart the effect, even if it was stopped.
  if (playOnAwake && !m_played) Play();
}

void ParticleSystem::Play() {
  m_played = true;
  m_emitting = true;
  m_time = 0;
  m_owed = 0;
  m_burstDone.assign(bursts.size(), false);
}

void ParticleSystem::Stop() { m_emitting = false; }

void ParticleSystem::Clear() {
  m_particles.clear();
  UpdateBounds();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  const float direction = angle + m_random.Float(-spread / 2, spread / 2);
  // The square root spreads particles evenly over the circle's area: a roll of 0.25 lands at half
  // the radius.
  const float distance = radius * std::sqrt(m_random.Float());
  const Vec2 offset = Vec2::FromAngle(m_random.Float(0, 360)) * distance;
  Particle particle;
  particle.position = space == ParticleSpace::World ? Position() + offset : offset;
  particle.velocity = Vec2::FromAngle(direction) * m_random.Float(speed.x, speed.y);
  // The floor keeps Draw's age over lifetime from dividing by zero.
  particle.lifetime = std::max(m_random.Float(lifetime.x, lifetime.y), 1e-3f);
  m_particles.push_back(particle);
}

void ParticleSystem::OnAnimate() { Advance(Clock::Delta()); }

void ParticleSystem::Advance(float seconds) {
  // Taken before the step, so a system that has yet to emit is not destroyed for being empty.
  const bool had_any = m_emitting || !m_particles.empty();
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity.y -= gravity * kGravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Removing the expired first makes room under maxParticles for this step's emission.
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (m_emitting) {
    m_time += seconds;
    // The bursts of each cycle that this step has reached, the one at time 0 included.
    while (true) {
      // With a duration of 5, a step to 5.2 fires what is left up to 5, then wraps to 0.2 and
      // fires the new cycle's early bursts.
      const float reached = std::min(m_time, duration);
      for (std::size_t i = 0; i < bursts.size(); ++i) {
        if (!m_burstDone[i] && bursts[i].time <= reached) {
          m_burstDone[i] = true;
          Emit(bursts[i].count);
        }
      }
      if (m_time < duration || duration <= 0) break;
      if (!looping) {
        m_emitting = false;
        break;
      }
      m_time -= duration;
      m_burstDone.assign(bursts.size(), false);
    }
    m_owed += rate * seconds;
    const int due = static_cast<int>(m_owed);
    // The fraction carries over: a rate of 10 at 60 steps a second owes 0.17 a step, so one
    // particle leaves about every sixth.
    m_owed -= static_cast<float>(due);
    Emit(due);
  }
  UpdateBounds();

  if (had_any && !m_emitting && m_particles.empty() && stopAction == StopAction::Destroy) object().Destroy();
}

void ParticleSystem::UpdateBounds() {
  const Affine& world = object().World();
  const auto place = [&](Vec2 position) { return space == ParticleSpace::World ? position : world.Point(position); };
  if (m_particles.empty()) {
    m_bounds = {Position(), Position()};
    return;
  }
  Bounds box{place(m_particles[0].position), place(m_particles[0].position)};
  for (const Particle& particle : m_particles) box.Include(place(particle.position));
  const float reach = std::max(size.x, size.y) * (space == ParticleSpace::World ? 1 : world.xAxis.Length());
  m_bounds = {box.min - kOne * reach, box.max + kOne * reach};
}

void ParticleSystem::Draw(DrawList& list) {
  const Sprite& picture = sprite ? *sprite : Sprites::White();
  const Vec2 picture_size = picture.Size();
  if (picture_size.x <= 0 || picture_size.y <= 0) return;
  const Affine base = space == ParticleSpace::World ? Affine{} : object().World();
  for (const Particle& particle : m_particles) {
    const float t = particle.age / particle.lifetime;
    const float across = Lerp(size.x, size.y, t);
    // Both axes are scaled by the picture's width, so it keeps its proportions.
    const Affine where = base * Affine{{across / picture_size.x, 0}, {0, across / picture_size.x}, particle.position};
    list.Image(picture, where, Lerp(startColor, endColor, t), blend);
  }
}
