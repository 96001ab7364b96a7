#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/bosses/boss5/boss5_guns.h"
#include "game/bosses/shock_rows.h"
#include "game/challenge/bosses/object_boss_challenge.h"

/// The fifth arena boss, a walker with two guns: a volley whose aim runs along the floor ahead of it, a stun, and a
/// leap in which it hangs over the hero under a marker, drops, and sets off a row of blasts either side; then again.
/// Its body shoves the hero back on contact, in every state.
///
/// A stop or a revive that comes during a leap waits for the landing; the later of the two is the one that holds.
class ObjectBossChallenge5 : public ObjectBossChallenge {
 public:
  enum class State { Idle, Stun, Jump, Fire, Dead };

  static constexpr std::string_view ANIM_READY_ATTACK = "ready_attack";
  static constexpr std::string_view ANIM_AIM_SHOT_LOOP = "aim_shot_loop";
  static constexpr std::string_view ANIM_AIM_SHOT_END = "aim_shot_end";
  static constexpr std::string_view ANIM_HIT_MIX = "hit_mix";
  static constexpr std::string_view ANIM_JUMP_PREFIX = "at1_jump";
  static constexpr std::string_view EVENT_BEGIN = "begin";
  static constexpr float kSweepSpeed = 10;      // units a second the aim points run
  static constexpr float kSweepStart = 3;       // units ahead of the boss
  static constexpr float kSweepFallback = 20;   // units of sweep when no wall is ahead
  static constexpr float kJumpWait = 1;         // seconds of idle before a leap
  static constexpr float kTrackSeconds = 1.5f;  // the boss follows the hero this long...
  static constexpr float kHoldSeconds = 1;      // ...and hangs still this long before it drops
  static constexpr float kWarningAbove = 4;     // units over the ground below
  static constexpr float kFaceDeadZone = 1;     // units
  static constexpr float kGroundReach = 0.1f;
  static constexpr float kKnockBack = 3000;
  static constexpr float kMuzzleAhead = 0.5f;  // units along the aim

  void Describe(Fields& f) override;

  void Dead() override;
  void OnFinish(bool isFinish) override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  /// A blast of the rows touched `other`.
  void OnTrailTriggerEnter(Collider* other);

  State state() const { return m_state; }
  bool grounded() const { return m_grounded; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Init() override;
  void OnAnimStartEvent(TrackEntry& entry, const RigEvent& event) override;
  Routine StartBoss() override;
  void OnAnimComplete(TrackEntry& entry) override;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  Routine IFire();
  Routine IStun();
  Routine IJump();
  Routine IWaitFinish(std::function<void()> continuation);
  /// Runs `continuation` once no leap is under way, in place of any that still waits.
  void AfterLeap(std::function<void()> continuation);
  float Sign() const { return object().LocalScale().x >= 0 ? 1.0f : -1.0f; }
  void DropAlert();

  float m_timeStun = 2;
  float m_forceJump = 50;
  Ref<Rigidbody> m_rigidbody;
  Ref<Collider> m_collider;
  Ref<Object> m_warning;
  Boss5Guns m_guns{kMuzzleAhead};
  ShockRows m_trails{.hearing = kBlastHearing};
  LayerMask m_groundLayer;

  State m_state = State::Idle;
  bool m_grounded = false;
  Ref<Object> m_soundWarning;
  RoutineHandle m_pendingFinish;
};
