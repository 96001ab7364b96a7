#pragma once

#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "game/bosses/object_boss.h"

/// The sixth boss's bombs, the level's and the arena's alike: dropped from its middle while it flies, in bursts of a
/// few with a rest between, each bursting on the first thing it meets and hurting the hero it hits.
class Boss6Bombs {
 public:
  static constexpr float kStartWait = 0.5f;  // seconds from the take-off to the first bomb
  static constexpr float kBurstHearing = 50;

  /// The bombs' settings, listed among their boss's own.
  void Describe(Fields& f);
  /// From the boss's set-up.
  void Init(ObjectBoss& boss) { m_boss = &boss; }
  /// Drops bombs while `flying` holds.
  Routine IDrop(std::function<bool()> flying) const;
  /// A bomb met `other`: it bursts there with `sound`, hurting the hero it hit.
  void Burst(Object& bomb, const Collider& other, const std::string& sound) const;

 private:
  void Drop() const;

  Ref<ObjectBoss> m_boss;
  Ref<Object> m_bullet;
  Ref<Object> m_effectBullet;
  float m_timeBoom = 0.2f;   // seconds between the bombs of a burst
  float m_timeBoomIdle = 1;  // seconds between bursts
  float m_maxBoom = 5;       // a burst ends after one bomb more than this
};

/// A bomb of a bomb-dropping boss: on its first contact it tells its boss, which bursts it. A bomb whose boss is
/// gone bursts quietly on its own.
class ObjectBoss6Bomb : public Component {
 public:
  void Describe(Fields& f) override { f.Optional("m_boss", m_boss); }

  /// The boss that dropped it; it answers as a `BossBombOwner`.
  Ref<ObjectBoss> m_boss;

 private:
  void OnCollisionEnter(const Collision& collision) override;

  bool m_spent = false;
};
