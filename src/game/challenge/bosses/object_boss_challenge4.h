#pragma once

#include <optional>
#include <string_view>

#include "engine/anim/skeleton_box_follower.h"
#include "game/bosses/boss_shock_wave.h"
#include "game/challenge/bosses/object_boss_challenge.h"

/// The fourth arena boss, a leaping brawler: it marks the hero's spot, leaps onto it with a shock wave either side,
/// runs up to the hero and punches, and is stunned; then again. Its body, its fist and the waves hurt on contact.
///
/// Like the level's brawler, a leap it has begun goes on to its punch even when play stops meanwhile; a revive at
/// the checkpoint ends whatever step of the old cycle was under way before the new one starts.
class ObjectBossChallenge4 : public ObjectBossChallenge {
 public:
  enum class State { Idle, Jump, Run, Attack, Stun, Wait };

  static constexpr std::string_view ANIM_JUMP_STEP_1 = "at2_jump1";
  static constexpr std::string_view ANIM_JUMP_STEP_2 = "at2_jump2";
  static constexpr std::string_view ANIM_JUMP_STEP_3 = "at2_jump3";
  static constexpr std::string_view ANIM_HIT = "hit_mix";
  static constexpr std::string_view ANIM_RUN = "run";
  static constexpr std::string_view ANIM_PUNCH = "at_punch2";
  static constexpr float kLeapWait = 0.5f;       // seconds before each leap
  static constexpr float kLeapHeight = 8;        // units
  static constexpr float kLeapClipSpeed = 0.7f;  // the flight clip's pace
  static constexpr float kRunWait = 1;           // seconds after the landing clip
  static constexpr float kPunchReach = 2;        // units: the run stops this short of the hero
  static constexpr float kWarningAbove = 4;      // units over the landing spot
  static constexpr float kNearHearing = 1;
  static constexpr float kFaceDeadZone = 0.2f;

  ObjectBossChallenge4() { killingHit.tweens = true; }
  void Describe(Fields& f) override;

  void Dead() override;
  void OnFinish(bool isFinish) override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  bool IsStopped() const override { return isDead() || m_state == State::Wait; }

  State state() const { return m_state; }
  Vec2 targetPos() const { return m_targetPos; }

 protected:
  void OnUpdate() override;
  void Init() override;
  Routine StartBoss() override;
  void OnAnimComplete(TrackEntry& entry) override;
  void Flinch() override;

 private:
  Routine WaitingJump();
  void Warning();
  void Jump();
  void OnJumpComplete();
  Routine RunToPlayer();
  void Punch();
  void PunchComplete();
  Routine StartStun();
  void DropWarning();

  float m_speed = 3;  // units a second
  Ref<Collider> m_collider;
  Ref<Object> m_body;
  Ref<SkeletonBoxFollower> m_boundingBoxHand;
  Ref<Object> m_trailLeft;
  Ref<Object> m_trailRight;
  Ref<Object> m_objectWarning;

  State m_state = State::Idle;
  Ref<Object> m_warning;
  Vec2 m_targetPos;
};

/// The fourth boss's fist and its shock waves: they hurt while the boss lives.
class ObjectBossChallenge4Hand : public ObjectBossChallengePart {};
class ObjectBossChallenge4Trail : public ObjectBossTrail {};
class ObjectBossChallenge4Dust : public ObjectBossDust {};
