#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/collider.h"
#include "game/bosses/object_boss.h"

/// What the six arena bosses share. An arena boss sleeps under the arena's last wave until its trigger key comes
/// (`keyActive`), plays the bosses' common intro, and starts its own attack cycle when play resumes, but only once a
/// key has come with a true state. It reuses the level bosses' framework (intro, attack loop, hits, effects) and
/// leaves out what belongs to a level boss alone: no boosts, no power meter, and a death that is only its report to
/// the wave, its clip and its effect.
///
/// A revive at the checkpoint always ends the cycle that ran and starts one new cycle after the start's idle.
class ObjectBossChallenge : public ObjectBoss {
 public:
  static constexpr float kStartWait = 2;     // seconds of idle before the first attack of a fight
  static constexpr float kHearing = 10;      // units at which the stun, leap and landing sounds are heard
  static constexpr float kBlastHearing = 5;  // units at which each blast of a ground row is heard

  void Describe(Fields& f) override;

  /// The trigger key that wakes the boss.
  std::string keyActive = "boss";
  /// The state that came with the last key; the fight starts only while it is true.
  bool stateBoss = false;

  /// The level's ready signal is not an arena boss's cue: its key is.
  void OnReady() override {}
  /// Wakes the boss on its key and plays the intro, whatever the state.
  void OnReady(const std::string& key, bool state);
  void OnReadyPlay() override;
  /// The report to the wave and the death effect; each boss adds its clip.
  void Dead() override;
  /// One of the boss's hitboxes touched `other`.
  void TouchPart(const Collider& other);
  /// The boss's hitboxes still hurt.
  virtual bool PartsHurt() const { return !isDead(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override { TouchPlayer(other); }

  /// Ends the running cycle, whatever step it waits in, and begins a new one at `StartBoss`.
  void Restart();
  /// Counts restarts: a tween or clip handler started in an older cycle sees that it is stale.
  int Cycle() const { return m_cycle; }
  /// A copy made from a template (a ground hand) hurts for this boss: its hitbox learns its boss.
  void Arm(Object& copy);
  /// Every clip that completes on the boss's skeleton, from its set-up on.
  virtual void OnAnimComplete(TrackEntry& /*entry*/) {}

 private:
  void HandleTrigger(const std::string& key, bool state) { OnReady(key, state); }

  int m_cycle = 0;
  bool m_deathReported = false;
};

/// A hitbox of an arena boss: whatever tagged "Player" enters its trigger is hurt by the boss's damage while the
/// boss's parts hurt.
class ObjectBossChallengePart : public Component {
 public:
  void Describe(Fields& f) override { f.Optional("m_boss", m_boss); }

  Ref<ObjectBossChallenge> m_boss;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (m_boss) m_boss->TouchPart(other);
  }
};
