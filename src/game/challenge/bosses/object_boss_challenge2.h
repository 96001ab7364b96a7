#pragma once

#include <optional>
#include <string_view>

#include "game/challenge/bosses/boss_hands.h"

/// The second arena boss stands its ground: a spike attack, a wind-up, and a slam whose hand bursts out of the
/// floor under the hero, then a stun, and again. The floor's height is taken from the hero's first grounded frame
/// of each fight start. Its body and the slam hands hurt on contact.
class ObjectBossChallenge2 : public ObjectBossChallengeHands {
 public:
  enum class State { Idle, Attack, Stun, Dead };

  static constexpr std::string_view ANIM_ATTACK_1 = "attack_1";
  static constexpr std::string_view ANIM_ATTACK_2 = "attack_2";
  static constexpr std::string_view ANIM_ATTACK_3 = "attack_3";
  static constexpr std::string_view ANIM_HAND_IDLE = "attack_2_idle";
  static constexpr float kSlamDelay = 0.8f;     // seconds into "attack_2" when the hand comes up
  static constexpr float kHandLinger = 0.5f;    // seconds after the hand has sunk
  static constexpr float kGroundAbove = 0.25f;  // units over the hero's feet

  void Describe(Fields& f) override;

  void Dead() override;
  void OnFinish(bool isFinish) override;
  bool IsStopped() const override { return isDead() || m_state == State::Dead; }

  State state() const { return m_state; }
  float groundY() const { return m_groundY; }

 protected:
  void OnUpdate() override;
  Routine StartBoss() override;
  void OnAnimComplete(TrackEntry& entry) override;
  void Flinch() override;

 private:
  Routine WaitingPlayerGround();
  void Attack1();
  Routine WaitingAttack2();
  void Attack2();
  Routine EffectAttack2();
  Routine StartStun();

  Ref<Collider> m_collider;
  Ref<Object> m_body;
  State m_state = State::Idle;
  float m_groundY = 0;
};

/// The slam hand's hitbox: it hurts while its boss lives, stopped or not.
class ObjectBossChallenge2Child : public ObjectBossChallengePart {};
