#pragma once

#include <optional>
#include <string_view>

#include "game/challenge/bosses/object_boss_challenge.h"

/// The first arena boss, a heavy jumper: three leaps at the hero (each landing within five units of its take-off,
/// at the height it was placed), then a stun, and again. Its body hurts on contact.
class ObjectBossChallenge1 : public ObjectBossChallenge {
 public:
  enum class State { Idle, Jump, Stun, Wait };

  static constexpr std::string_view ANIM_JUMP = "attack_3_1";
  static constexpr int kLeaps = 3;
  static constexpr float kLeapReach = 5;   // units at most from the take-off point
  static constexpr float kLeapHeight = 5;  // units
  static constexpr float kLeapSeconds = 1;
  static constexpr float kLeapWait = 0.5f;      // seconds before each leap
  static constexpr float kFaceDeadZone = 0.2f;  // units on the hero's right

  ObjectBossChallenge1() { killingHit.tweens = true; }
  void Describe(Fields& f) override;

  void Dead() override;
  void OnFinish(bool isFinish) override;
  void OnResetSavePoint(std::optional<Vec2> position) override;
  bool IsStopped() const override { return isDead() || m_state == State::Wait; }

  State state() const { return m_state; }

 protected:
  void OnUpdate() override;
  Routine StartBoss() override;
  void OnAnimComplete(TrackEntry& entry) override;
  void Flinch() override;

 private:
  Routine WaitingJump();
  void OnJumpComplete();
  Routine StartStun();

  Ref<Collider> m_collider;
  Ref<Object> m_body;
  int m_countJump = 0;
  State m_state = State::Idle;
};
